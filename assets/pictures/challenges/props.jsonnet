// The buttons and small things of the festival's bosses and of the endless challenge.
local goods = import 'pictures/icons/goods.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local tints = palette.tints;
local chest(tint) = svg.picture(56, 46, svg.at(28, 23, goods.chest(tint), 0.58));
local challenge = ornaments.button('challenge', '挑战');

{
  'gqhd_btnzs_n.png': challenge['challenge.png'],
  'gqhd_btnzs_c.png': challenge['challenge_p.png'],
  'gqhd_yzs.png': ornaments.stamp(220, 96, '已战胜'),

  'wjtz_xz_a.png': chest(tints.gold),
  'wjtz_xz_a_p.png': chest(tints.orange),
  'wjtz_xz_b.png': chest(tints.grey),
  'bx_jt.png': svg.picture(24, 52, svg.path('M9 10h6v24h7L12 50L2 34h7Z', ornaments.draw.gilt, svg.stroke(palette.ink, 1.5))),

  'wjtz_hl.png': svg.picture(72, 96, svg.at(36, 48, svg.turned(-14, goods.gourd(tints.purple)))),
  'wjtz_hlyao.png': svg.picture(56, 130, [
    svg.path('M48 0C26 10 22 60 10 126Q28 132 46 126C36 70 38 24 54 6Z', svg.down([[0, tints.green.light], [0.6, tints.green.base, 0.85], [1, tints.green.base, 0.1]])),
    svg.times(9, function(i) svg.circle(svg.between(3, i, 8, 48), 36 + i * 10, svg.between(4, i, 2, 5), tints.green.light, svg.opacity(0.8))),
  ]),
}
+ ornaments.medallion('wjtz_rank', '榜', '排行', material=palette.amber)
+ ornaments.medallion('wjtz_poison', '毒', '下毒', material=palette.plum)
