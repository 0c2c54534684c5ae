// The large picture of each activity: its emblem on clouds, before a small landscape.
local emblems = import 'emblems.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local width = 540;
local height = 384;
local cloud = draw.cloud(palette.cream, '#a8793a');

local painting(emblem, mood, seed) = s.backdrop(mood, seed, width=width, height=height, props=[
  s.range(330, 290, 0.25),
  s.range(420, 220, 0.8),
  svg.at(width / 2, 180, [
    svg.around(16, svg.path('M0 0L-20-250H20Z', svg.down([[0, '#fff2b8', 0], [1, '#fff2b8', 0.7]]))),
    svg.circle(0, 0, 190, svg.halo('#fff2b8', 0.9)),
    svg.shadowed(svg.at(0, 0, emblem, 2.9), 5),
    svg.mirrored([svg.at(86, 128, cloud, 1.5), svg.at(18, 146, cloud, 1.7)]),
    [draw.sparkle(p[0], p[1], p[2]) for p in [[-170, -70, 14], [160, -110, 18], [190, 20, 10], [-140, 50, 9]]],
  ]),
  svg.rect(2, 2, width - 4, height - 4, 'none', 0, svg.stroke(palette.gold.dark, 4)),
  svg.inCorners(width, height, svg.at(12, 12, draw.fret(palette.gold.base))),
]);

{
  'iconqsx_003.png': painting(emblems.lantern, 'night', 3),
  'iconqsx_004.png': painting(emblems.ingot, 'dusk', 4),
  'iconqsx_005.png': painting(emblems.gift, 'dawn', 5),
  'iconqsx_007.png': painting(emblems.lots, 'night', 7),
  'iconqsx_008.png': painting(emblems.scroll, 'autumn', 8),
  'iconqsx_009.png': painting(emblems.tree, 'autumn', 9),
  'iconqsx_014.png': painting(emblems.swords, 'dusk', 14),
  'iconqsx_015.png': painting(emblems.calendar, 'summer', 15),
  'iconqsx_020.png': painting(emblems.chest, 'spring', 20),
}
