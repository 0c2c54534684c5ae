// The beast's stage and its stamps, and the cards of the trainers.
local goods = import 'pictures/icons/goods.libsonnet';
local materials = import 'pictures/icons/materials.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

// Misty peaks under a disc, in a box whose lower edge is the ground.
local landscape(width, height, sky, peaks, disc) = [
  svg.rect(0, 0, width, height, svg.down(sky)),
  svg.circle(width * 0.68, height * 0.27, width * 0.34, svg.halo(disc, 0.7)),
  svg.circle(width * 0.68, height * 0.27, width * 0.13, disc, svg.opacity(0.9)),
  [
    svg.at(0, height * range.top, svg.scaled(width / 200, height / 340, svg.path(range.d, svg.down([[0, peaks, range.strength], [1, peaks, 0.05]]))))
    for range in [
      { top: 0.3, strength: 0.45, d: 'M0 60Q16 4 34 8T64 62Q84 26 104 34T138 70Q160 22 178 30T200 56V160H0Z' },
      { top: 0.5, strength: 0.85, d: 'M0 24Q14 0 28 18T62 72Q96 50 126 70Q150 8 170 12T200 50V150H0Z' },
    ]
  ],
  svg.rect(0, height * 0.8, width, height * 0.2, svg.down([[0, '#1d1411', 0], [1, '#1d1411', 0.95]])),
];

local card(sky, peaks, disc, isLit) =
  local outline = draw.scooped(8, 4, 184, 444, 10);
  svg.picture(200, 452, [
    if isLit then svg.blurred(3, svg.line(outline, '#ffc23a', 9), 0.1),
    svg.path(outline, svg.down(if isLit then ['#6c1812', '#4a140e'] else ['#3a2920', '#1d1411'])),
    svg.clipped(svg.path(outline, '#fff'), svg.at(8, 4, landscape(184, 334, sky, peaks, disc))),
    svg.rect(8, 337, 184, 2, draw.gilt),
    svg.line(outline, if isLit then draw.goldLeaf else palette.bronze.light, if isLit then 4 else 2.4),
    if isLit then draw.seal(36, 42, 52, '当前'),
  ]);

local mark(shape, tint) = svg.picture(40, 40, svg.at(20, 20, (goods + materials)[shape](palette.tints[tint]), 0.42));

{
  'yssx1_bj.png': svg.picture(274, 368, [
    svg.clipped(svg.rect(2, 2, 270, 364, '#fff', 10), landscape(274, 368, ['#1e4050', '#6c9c94', '#b9c9a0'], '#12323a', '#fff3cf')),
    svg.rect(2, 2, 270, 364, 'none', 10, svg.stroke(palette.bronze.light, 2)),
  ]),
  'yssx1_ycz.png': ornaments.stamp(104, 48, '已出战'),
  'yssx1_mfz.png': ornaments.stamp(96, 40, '未激活', '#ff6a55'),
  'ysbh_rwzt.png': card(['#22343e', '#52706e', '#7d8c78'], '#14262c', '#d9dcc8', false),
  'zmxl_rwzt.png': card(['#c9682e', '#f3c57a', '#fbe8b4'], '#7a3a22', '#fff8dc', true),
  'ysbh_sh.png': mark('soul', 'gold'),
  'ysbh_lsys.png': mark('egg', 'green'),
  'ysbh_nsys.png': mark('egg', 'blue'),
  'ysbh_zsys.png': mark('egg', 'purple'),
  'ysbh_csys.png': mark('egg', 'orange'),
} + ornaments.button('ysbh_hjyq', '黄金邀请', 150, 50, palette.amber)
