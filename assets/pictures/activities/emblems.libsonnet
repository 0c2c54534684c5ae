// What stands for each activity. Like an icon's shape, an emblem is drawn within 44 units of the origin.
local equipment = import 'pictures/icons/equipment.libsonnet';
local goods = import 'pictures/icons/goods.libsonnet';
local s = import 'pictures/icons/style.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local tints = palette.tints;
local gold = palette.gold;
local red = palette.vermilion;

local coin(x, y, radius) = svg.at(x, y, [
  svg.circle(0, 0, 10, svg.diagonal([tints.gold.light, tints.gold.base, tints.gold.dark]), svg.stroke('#5c3c14', 1)),
  svg.ring(0, 0, 7.8, tints.gold.dark, 0.7),
  svg.rect(-2.8, -2.8, 5.6, 5.6, '#4a2c10', 0.5),
], radius / 10);

local lot(turn, length) = svg.at(0, 34, [
  svg.rect(-2.6, -length, 5.2, length - 10, svg.across([palette.paper.light, palette.paper.dark]), 2.4, svg.stroke('#3a2412', 0.7)),
  svg.rect(-2.6, -length, 5.2, 9, red.base, 2.4, svg.stroke('#3a2412', 0.7)),
], turn=turn);

{
  coin:: coin,

  gift: goods.pouch(tints.red),
  calendar: svg.turned(-6, [
    s.box(-29, -30, 58, 68, palette.paper, 4),
    s.box(-29, -34, 58, 19, red, 4),
    svg.mirrored(s.cord('M15-40V-28', gold.base)),
    svg.text(0, 11, '七', 44, red.base, svg.stroke(red.base, 1.4)),
  ]),
  chest: goods.chest(tints.purple),
  ingot: goods.ingot(tints.gold),
  tree: [
    s.part('M-5 30Q-2 12-12-4L-6-6L0 6L6-8L11-5Q2 12 6 30Z', palette.wood),
    s.part('M-28 4C-48 2-44-22-28-22C-28-42-6-46 2-38C14-46 32-36 28-22C46-22 48 2 28 4Q16 12 4 4Q-14 12-28 4Z', palette.jade),
    [coin(p[0], p[1], 7) for p in [[-28, -8], [-14, -27], [-8, -8], [10, -28], [12, -8], [29, -11], [-26, 14], [25, 14]]],
    s.part('M-20 27H20L14 42H-14Z', red),
  ],
  lots: [
    [lot(p[0], p[1]) for p in [[-14, 68], [14, 70], [-9, 74], [9, 73], [-4, 70], [5, 69], [0, 78]]],
    svg.path('M-21-12Q0-6 21-12L18 38Q0 46-18 38Z', svg.across([red.dark, red.light, red.base, red.dark]), svg.stroke('#1c120c', 0.9)),
    [[svg.line(d, '#3a2412', 4), svg.line(d, svg.across([gold.dark, gold.light, gold.base, gold.dark]), 2.8)] for d in ['M-21-11Q0-5 21-11', 'M-18 37Q0 45 18 37']],
    svg.polygon([[0, 1], [15, 17], [0, 33], [-15, 17]], palette.lacquer.dark, svg.stroke(gold.base, 1)),
    svg.text(0, 17, '签', 16, gold.light),
  ],
  swords: svg.mirrored(equipment.sword(tints.blue)),
  lantern: [
    s.cord('M0-42V-28', gold.base, 2),
    s.tassel(0, 22, red),
    s.box(-12, -32, 24, 58, gold),
    svg.ellipse(0, -3, 32, 25, svg.radial(['#ffe9a8', tints.purple.base, tints.purple.dark]), s.edge),
    svg.mirrored(s.crease('M10-27Q32-3 10 21')),
    svg.text(0, -3, '市', 27, palette.ink),
  ],
  scroll: goods.scroll(tints.green),
  token: goods.token(tints.red),
}
