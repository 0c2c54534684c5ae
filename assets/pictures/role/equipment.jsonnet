// The marks on the cells of the bag and of the role, and the parts of the panel that describes a piece.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local edge = svg.stroke(palette.ink, 1.5);
local hole(rim, inside) = svg.picture(28, 28, [
  svg.polygon([[14, 1], [27, 14], [14, 27], [1, 14]], rim, svg.stroke('#3a2610', 1)),
  inside,
]);

{
  'gzsd.png': svg.picture(96, 96, svg.faded(0.8, [
    svg.line('M36 44V35a12 12 0 0 1 24 0V44', palette.bronze.light, 5),
    svg.path('M26 43H70q5 0 5 5V61q0 5-5 5q-6 0-9 4H35q-3-4-9-4q-5 0-5-5V48q0-5 5-5Z', draw.enamel(palette.bronze), edge),
    svg.circle(48, 53, 3.6, palette.ink),
    svg.rect(46.4, 54, 3.2, 9, palette.ink, 1),
  ])),
  'zjzb_plus.png': svg.picture(30, 30, svg.path('M11 3h8v8h8v8h-8v8h-8v-8h-8v-8h8Z', draw.enamel(palette.tints.green), edge)),
  'zjm_gongnengsj.png': svg.picture(32, 34, svg.path('M16 2L30 17H22V31H10V17H2Z', draw.enamel(palette.tints.green), edge)),
  'xzbk_icon01.png': svg.picture(96, 96, draw.lozenge(48, 48, 10, palette.bronze.dark)),
  'zbtp_wxq.png': hole(draw.gilt, draw.lozenge(14, 14, 9, palette.ink)),
  'zbtp_wdk.png': hole(draw.enamel(palette.slate), svg.line('M10 10l8 8m0-8l-8 8', palette.ink, 2)),
  'bg_hx.png': svg.picture(560, 4, svg.rect(0, 1, 560, 2, svg.across([
    [0, palette.gold.base, 0],
    [0.15, palette.gold.base, 0.55],
    [0.85, palette.gold.base, 0.55],
    [1, palette.gold.base, 0],
  ]))),
} + ornaments.button('zjzb_zb', '装备', 132, 46) + ornaments.button('zjzb_xx', '卸下', 132, 46, palette.jade)
