// Small pictures that the framework loads by name: toasts, badges, waiting marks and the guide's tip.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;
// The toasts' strip keeps the window's scale, so it is wider than the smallest window: the longest message still sits
// on its solid middle, and its ends fade out beyond the window's edges.
local stripWidth = 1360;
local stripFade = 0.07;
local band(colour, opacity) = svg.across([[0, colour, 0], [stripFade, colour, opacity], [1 - stripFade, colour, opacity], [1, colour, 0]]);

{
  '10_10.png': svg.picture(10, 10, svg.rect(0, 0, 10, 10, '#0a0706', 0, svg.opacity(0.28))),
  'zjm_pzk.png': svg.picture(stripWidth, 46, [
    svg.rect(0, 1, stripWidth, 44, band('#120c0a', 0.9)),
    [svg.rect(0, y, stripWidth, 1.2, band(gold.base, 0.9)) for y in [1, 44]],
  ]),
  'zmdk.png': ornaments.plaque(340, 58, material=palette.lacquer),
  'zjm_letternumber.png': svg.picture(36, 36, svg.circle(18, 18, 16, draw.enamel(palette.vermilion), svg.stroke(gold.light, 2))),
  'rcrw_ylq.png': ornaments.stamp(260, 116, '已领取'),
  'iconbsx_009.png': svg.picture(128, 128, [
    svg.circle(64, 64, 64, svg.halo(gold.base, 0.9)),
    draw.disc(64, 64, 44, palette.vermilion),
    svg.at(52, 67, draw.cloud(draw.goldLeaf, '#6c3a12'), 0.58),
  ]),
  'circleloading.png': svg.picture(96, 96, svg.shadowed(svg.at(48, 48, svg.times(12, function(i) svg.turned(
    30 * i, svg.path('M0-18Q8-29 0-42Q-8-29 0-18Z', draw.goldLeaf, svg.opacity(0.15 + 0.85 * i / 11))
  ))))),
  'xsyd_dk.png': svg.picture(216, 92, svg.shadowed([
    svg.at(10, 7, draw.paper(196, 76)),
    svg.mirrored([svg.rect(6, 1, 6, 87, draw.gilt, 3), svg.rect(3, 6, 12, 77, svg.across([palette.vermilion.light, palette.vermilion.dark]), 3)], 108),
  ], 1.2)),
  'xsyd_jt01.png': svg.picture(60, 64, svg.glowing('#ffb52e', 2.5, [
    svg.path('M20 6L30 11L40 6V29H53L30 58L7 29H20Z', draw.goldLeaf, svg.stroke('#6c2a10', 2.2)),
    svg.path('M26 16L30 18L34 16V34H41L30 48L19 34H26Z', draw.enamel(palette.vermilion)),
  ])),
  'lb_vip.png': svg.picture(52, 30, draw.lettering(26, 15, 'VIP', 26, edge='#5a1408', weight=0.05)),
} + {
  ['lb_vip%02d.png' % level]: svg.picture(36, 30, draw.lettering(if level < 10 then 11 else 18, 15, '' + level, 26, edge='#5a1408', weight=0.05))
  for level in std.range(1, 10)
}
