// The ladder: pillars of stone that rise out of a sea of cloud.
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local stone = ['#6f7a80', '#a9b1ae', '#8b9598', '#55606a'];

// A figure's feet belong 36 below the upper edge, and its two lines of caption lie on the plate under them.
local step = svg.picture(256, 480, svg.masked(svg.rect(0, 0, 256, 480, svg.down([[0, '#fff'], [0.5, '#fff'], [1, '#000']])), [
  svg.rect(26, 90, 204, 390, svg.across(stone)),
  svg.faded(0.3, svg.times(8, function(i) svg.line(svg.d(['M26', 140 + 44 * i, 'h204M', 84 + 80 * (i % 2), 140 + 44 * i, 'v44']), '#1e262c', 2))),
  svg.rect(26, 100, 204, 30, svg.down([[0, '#10161c', 0.6], [1, '#10161c', 0]])),
  svg.polygon([[30, 2], [226, 2], [252, 44], [4, 44]], svg.down(['#c4c8bc', '#efe9d4']), svg.stroke('#4a5258', 1.5)),
  svg.ellipse(128, 23, 78, 14, 'none', svg.stroke('#b8924e', 2)),
  svg.rect(4, 44, 248, 60, svg.down(['#4a2e1c', '#1e100a']), 3),
  svg.rect(5, 45, 246, 58, 'none', 3, svg.stroke('#c9a050', 2)),
]));

{
  'ladder_sky.jpg': s.backdrop('dawn', 70, [
    s.sun(760, 170, 62),
    s.clouds(120),
    s.mountains(470, 330),
    s.distant(0.3, s.peak(1130, 500, 460, 400)),
    s.crane(580, 150, 0.8),
    s.crane(660, 210, 0.55),
    s.cloudSea(450),
  ]),
  'ladder_step.png': step,
}
