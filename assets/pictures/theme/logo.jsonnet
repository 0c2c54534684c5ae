local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local cloud = draw.cloud(svg.down(['#ffffff', '#f2dfb0']), '#8a5f24');

{
  'logo.png': svg.picture(640, 280, [
    svg.at(0, 52, svg.faded(0.92, draw.brush(640, 220, '#14222a', 3)), turn=-3),
    svg.at(520, 66, cloud, 1.05),
    svg.shadowed(svg.rough(5, 0.06, [
      draw.lettering(c[1], c[2], c[0], c[3], edge='#2a1408', weight=0.035)
      for c in [['踏', 158, 132, 172], ['云', 314, 150, 150], ['录', 458, 136, 164]]
    ]), 4),
    svg.at(112, 228, svg.scaled(-1, 1, cloud), 1.15),
    svg.rough(2.5, 0.15, svg.rect(262, 228, 116, 30, palette.vermilion.base, 4)),
    svg.text(320, 243, 'Tarvolin', 22, palette.cream),
  ]),
}
