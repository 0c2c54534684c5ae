// The cells and marks of the skill screens.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

local slot(numeral) = svg.picture(110, 110, [
  svg.rect(2, 2, 106, 106, svg.radial(['#4a2a1e', '#170d0a'], radius=0.65), 8, svg.stroke(palette.gold.dark, 2.5)),
  svg.inCorners(110, 110, svg.line('M9 22V9H22', palette.gold.base, 1.4, svg.opacity(0.7))),
  svg.ring(55, 55, 36, palette.bronze.base, 1.5),
  svg.text(55, 55, numeral, 42, palette.bronze.light),
]);

{
  'xzbk_hs.png': svg.picture(110, 110, svg.rect(3, 3, 104, 104, '#16130f', 7, svg.opacity(0.62))),
  'jnmb_jt.png': svg.picture(40, 36, [
    svg.at(x, 18, svg.path('M0-14H7L19 0L7 14H0L11 0Z', draw.gilt, svg.stroke('#3a2610', 1)))
    for x in [4, 17]
  ]),
  // Lies on the open tab.
  'jnmb_yq.png': svg.picture(140, 52, svg.mirrored(draw.lozenge(26, 28, 6), 70)),
  'jnmb_wz02.png': svg.picture(560, 110, [
    svg.rect(0, 4, 560, 102, svg.across([[0, '#000000', 0], [0.2, '#000000', 0.4], [0.8, '#000000', 0.4], [1, '#000000', 0]])),
    svg.mirrored(svg.at(450, 42, svg.faded(0.8, draw.cloud(draw.gilt, '#5c3c14')), 0.7), 280),
    draw.lettering(280, 38, '内功心法，常驻于身', 30),
    svg.text(280, 80, '领悟之后即刻生效，无需装备', 22, '#c9ad7c'),
  ]),
} + {
  ['jnmb_0%d.png' % n]: slot('壹贰叁肆'[n - 1])
  for n in [1, 2, 3, 4]
}
// The slot's button is drawn in the upper part of its picture, so that the level below stays in sight; the picture
// ends under the slot's middle, which takes the slot's own touches.
+ ornaments.withPressed('jnmb_zb', palette.jade, function(shade) svg.picture(100, 44, [
  draw.plate(100, 28, shade),
  draw.lettering(50, 12.5, '装备', 17, palette.cream, svg.darker(palette.jade.dark, 0.3), 0),
]))
