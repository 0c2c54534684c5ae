local goods = import 'pictures/icons/goods.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local art(glyph, material) = svg.picture(104, 104, [ornaments.draw.disc(52, 51, 47, material), ornaments.draw.lettering(52, 51, glyph, 52)]);
local hangingIngot(x, y) = [
  svg.line(svg.d(['M', x, y - 44, 'v', 34]), palette.vermilion.base, 2.5),
  svg.circle(x, y, 40, svg.halo('#fff0a0', 0.8)),
  svg.at(x, y, goods.ingot(palette.tints.gold), 0.5),
];
local room(name, glyph, caption, material) = ornaments.medallion('house_' + name, glyph, caption, 112, material);

{
  'house_tree.jpg': s.backdrop(s.moods.dawn { leaves: ['#9a5c14', '#dba032', '#fbe084'] }, 41, [
    s.clouds(),
    s.mountains(520),
    s.wall(0, 1280, 580),
    s.ground(580, 'grass'),
    s.light(766, 300, 560),
    s.tree(766, 700, 2.7),
    [hangingIngot(at[0], at[1]) for at in [[470, 120], [600, 70], [930, 90], [1200, 290], [604, 330], [920, 340], [622, 190], [908, 200]]],
    s.fireflies(80, 620, '#fff0a0'),
  ]),
  // A board that hangs from the tree by a red knot.
  'house_plot.png': svg.picture(200, 204, [
    svg.at(0, 12, ornaments.draw.panel(200, 192)),
    svg.ellipse(100, 104, 80, 60, svg.halo(palette.amber.base, 0.35)),
    svg.line('M100 12C80-4 72 16 100 12C128 16 120-4 100 12', palette.vermilion.light, 3),
    ornaments.draw.lozenge(100, 12, 7),
  ]),
  'jybs_kd.png': svg.picture(96, 96, [
    svg.path('M6 70Q16 44 48 42Q80 44 90 70Q48 88 6 70Z', svg.down([palette.wood.light, palette.wood.dark]), svg.stroke(palette.ink, 2)),
    svg.ellipse(48, 55, 15, 6, palette.lacquer.dark),
    svg.line('M20 66q8 5 16 5M58 72q10-1 17-6M30 52l5-2M64 50l5 3', palette.wood.dark, 2),
    svg.line('M12 66l-5-13M14 65l1-15M84 66l5-12M82 64l-1-13', palette.tints.green.base, 2.5),
  ]),
  'house_current.png': ornaments.stamp(190, 66, '当前宅院', '#f2c83e'),
  'npzy_q.png': art('琴', palette.vermilion),
  'npzy_qi.png': art('棋', palette.azure),
  'npzy_s.png': art('书', palette.jade),
  'npzy_h.png': art('画', palette.plum),
}
+ room('hall', '厅', '大厅', palette.vermilion)
+ room('maid', '侍', '侍女', palette.plum)
+ room('ingot_tree', '宝', '元宝树', palette.amber)
+ room('capture', '捕', '抓捕', palette.slate)
+ room('cut', '猎', '狩猎', palette.slate)
