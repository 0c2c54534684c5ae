// The signboards of the shops, and the parts of the gold shop's cards.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;

// By shop type, as `shop_config` names them.
local signs = {
  '1': '杂货铺',
  '2': '兵器铺',
  '3': '衣甲铺',
  '4': '珍饰铺',
  '5': '藏书阁',
  '6': '药铺',
  '10': '珍宝阁',
  '11': '宝石阁',
  '12': '奇材阁',
  '13': '锦盒阁',
  '25': '机关兵器',
  '26': '机关饰品',
  '27': '机关材料',
  '28': '门客信物',
  '29': '门客丹药',
  '30': '门客秘籍',
  '31': '名望兵器',
  '32': '名望秘籍',
  '33': '名望灵兽',
};

// The list cuts off the top 23 units.
local card = svg.picture(234, 463, [
  svg.path(draw.scooped(2, 25, 230, 436, 8), svg.down(['#140d0a', '#33231c', '#3d2a20', '#241813']), svg.stroke(palette.bronze.base, 2)),
  svg.rect(5, 84, 224, 115, svg.down([[0, palette.vermilion.dark, 0], [1, palette.vermilion.dark, 0.95]])),
  svg.at(124, 131, svg.clipped(svg.rect(-118, -48, 222, 116, '#ffffff'), svg.around(16, svg.path('M0 0L-12-130H12Z', gold.base, svg.opacity(0.12))))),
  svg.circle(124, 131, 84, svg.halo('#ffc23a', 0.55)),
  svg.mirrored(svg.at(184, 184, svg.faded(0.8, draw.cloud(draw.gilt, '#5c3c14')), 0.5), 117),
  svg.at(0, 239, svg.faded(0.45, svg.inCorners(234, 138, svg.at(9, 5, draw.fret(gold.base), 0.4)))),
  svg.rect(4, 199, 226, 38, palette.ink, 0, svg.opacity(0.55)),
  svg.line('M4 199H230M4 237H230', gold.dark, 1),
]);

local ingot = svg.picture(36, 30, [
  svg.ellipse(18, 12, 8, 8, svg.down([gold.light, '#e8b23a']), svg.stroke('#5a3a10', 1)),
  svg.path('M1 9Q18 21 35 9Q33 27 18 27Q3 27 1 9Z', svg.down(['#fff0a8', '#f0bb3c', '#b8791c']), svg.stroke('#5a3a10', 1)),
]);

{ ['sd_%s.png' % type]: ornaments.plaque(340, 68, signs[type]) for type in std.objectFields(signs) } + {
  'sd_hs.png': ornaments.plaque(340, 68, '黑市', palette.plum),
  'scjm_xxk.png': card,
  'zjm_hj.png': ingot,
} + ornaments.button('sd_gm', '购买', 132, 46) + ornaments.button('scjm_gm', '购买', 160, 54)
