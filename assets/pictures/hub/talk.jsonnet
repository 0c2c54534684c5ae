// The NPC dialog and the buttons of its services.
local board = import 'board.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;

// The words take y 160 to 260, and a task's link the left of y 340 to 420.
local lakeside = [
  s.moon(690, 290, 30),
  s.range(430, 110, 0.3, 6),
  s.peak(810, 450, 240, 200, 0.7),
  s.water(424),
  s.pavilion(730, 432, 0.42),
  s.boat(560, 446, 0.4, true),
  s.fireflies(430, 510),
  s.reeds(40, 530, 1.1),
];

local talkBox = svg.picture(850, 524, [
  board(850, 524, 'night', 23, lakeside, 0.42),
  svg.rect(142, 40, 560, 52, svg.across([[0, '#0d0806', 0.85], [1, '#0d0806', 0]])),
  [svg.rect(142, y, 560, 1.2, svg.across([[0, gold.base, 0.9], [1, gold.base, 0]])) for y in [40, 91]],
  draw.lozenge(166, 66, 5),
  svg.faded(0.4, [svg.at(590, 112, draw.cloud('none', gold.base), 0.7), svg.at(660, 92, draw.cloud('none', gold.base), 0.5)]),
  svg.rect(14, 12, 130, 130, palette.ink, 3, svg.stroke(gold.base, 3)),
  svg.rect(24, 149, 802, 1.4, svg.across([[0, gold.base, 0.7], [1, gold.base, 0.1]])),
]);

local service(name, words, material) = ornaments.button('npc_' + name, words, 140, 56, material);

{ 'rw_bjk.png': talkBox }
+ service('recruit', '门客招募', palette.vermilion)
+ service('shop', '商店', palette.vermilion)
+ service('capture', '捕获神兽', palette.vermilion)
+ service('synthesis', '道具合成', palette.jade)
+ service('forge', '橙装打造', palette.jade)
+ service('inlay', '装备培养', palette.jade)
+ service('treasures', '珍宝阁', palette.amber)
+ service('exchange', '兑换', palette.azure)
