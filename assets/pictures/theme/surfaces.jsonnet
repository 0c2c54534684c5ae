// What layouts/theme.libsonnet builds screens from. Most of these are stretched as nine slices.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;
local fadingOut(colour, opacity) = svg.across([[0, colour, 0], [0.25, colour, opacity], [0.75, colour, opacity], [1, colour, 0]]);

local well(width, height, fill, edge) = svg.picture(width, height, [
  svg.rect(1, 1, width - 2, height - 2, fill, 6, svg.stroke(edge, 1.4)),
  svg.rect(2, 2, width - 4, 9, svg.down([[0, '#000000', 0.5], [1, '#000000', 0]]), 5),
]);

local card(fill, edge) = svg.picture(96, 96, [
  svg.path(draw.scooped(1.5, 1.5, 93, 93, 6), svg.down(fill), svg.stroke(edge, 1.6)),
  svg.line(draw.scooped(5, 5, 86, 86, 5), edge, 0.8, svg.opacity(0.35)),
]);

local bar(material) = svg.picture(256, 20, [
  svg.rect(0, 0, 256, 20, draw.enamel(material), 4),
  svg.rect(2, 2, 252, 6, '#ffffff', 3, svg.opacity(0.25)),
]);

{
  'ui_frame.png': ornaments.panel(192, 192),
  'ui_paper.png': ornaments.paper(192, 192),
  'ui_inset.png': well(64, 64, '#150e0c', '#4d3a24'),
  'ui_field.png': well(64, 48, '#0f0a08', '#a88444'),
  'ui_card.png': card(['#4a3428', '#30221b'], '#93733c'),
  'ui_card_lit.png': card(['#80472a', '#4c2618'], gold.light),
  'ui_shade.png': svg.picture(64, 64, svg.rect(1, 1, 62, 62, palette.ink, 8, ' fill-opacity=".78" stroke-opacity=".6"' + svg.stroke(gold.base, 1.2))),
  'ui_highlight.png': svg.picture(64, 64, svg.glowing('#ffc94a', 2.5, svg.rect(5, 5, 54, 54, 'none', 6, svg.stroke('#fff2b8', 3)))),
  'ui_title.png': ornaments.plaque(420, 68),
  'ui_brush.png': ornaments.brush(320, 56),
  'ui_brush_red.png': ornaments.brush(320, 56, palette.vermilion.base, 0.95, 5),
  'ui_glow.png': svg.picture(128, 128, svg.circle(64, 64, 64, svg.halo('#ffd98a', 0.6))),
  'ui_stripe.png': svg.picture(128, 16, svg.rect(0, 0, 128, 16, fadingOut('#000000', 0.3))),
  'ui_heading.png': svg.picture(320, 40, [
    svg.rect(0, 3, 320, 34, fadingOut('#8a3a22', 0.7)),
    [svg.rect(0, y, 320, 1.2, fadingOut(gold.base, 0.9)) for y in [2, 37]],
  ]),
  'ui_divider.png': svg.picture(400, 12, [svg.rect(0, 5.3, 400, 1.4, fadingOut(gold.base, 0.6)), draw.lozenge(200, 6, 5), [draw.lozenge(x, 6, 2.6) for x in [188, 212]]]),
  'ui_pedestal.png': svg.picture(280, 90, [
    svg.ellipse(140, 50, 140, 40, svg.halo('#000000', 0.9)),
    svg.path('M22 38v12a118 28 0 0 0 236 0V38Z', svg.across(['#2a1c15', '#6b4c30', '#2a1c15']), svg.stroke(gold.dark, 1.5)),
    svg.ellipse(140, 38, 118, 28, svg.radial(['#9a7442', '#43301f']), svg.stroke(gold.base, 2)),
    svg.at(140, 38, svg.scaled(1, 0.237, svg.faded(0.5, [svg.ring(0, 0, 98, gold.light, 3), svg.around(12, svg.line('M0-30Q26-58 0-90Q-26-58 0-30', gold.light, 2))]))),
  ]),
  'ui_bar.png': well(64, 24, '#0c0807', '#8a6a36'),
  'ui_digits.png': ornaments.digits(20, 30),
} + {
  ['ui_bar_' + name + '.png']: bar(palette[name])
  for name in ['jade', 'vermilion', 'azure', 'amber']
}
