// The room of a shop, and the counter that stands before its keeper.
local goods = (import 'pictures/icons/goods.libsonnet') + (import 'pictures/icons/materials.libsonnet');
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local width = 612;
local edge = svg.stroke(palette.ink, 2);

// The room is painted at a window's width, of which the shop shows the middle.
local room = s.backdrop('indoors', 12, [
  s.room(560),
  [s.shelf(x, 590, 1.45) for x in [440, 840]],
  s.hangingScroll(640, 190, 1.3),
  s.signboard(640, 134, '童叟无欺', 38),
  [s.lantern(x, 78, 2) for x in [410, 870]],
], 0.12);

// [shape, tint, x, scale]
local wares = [
  ['wine', 'red', 54, 0.95],
  ['book', 'blue', 132, 0.7],
  ['pouch', 'green', 192, 0.62],
  ['ingot', 'gold', 426, 0.6],
  ['gourd', 'orange', 482, 0.78],
  ['chest', 'purple', 556, 0.9],
];

local ware(shape, tint, x, scale) = [
  svg.ellipse(x, 90, 42 * scale, 7, svg.halo('#000000')),
  svg.at(x, 90 - 36 * scale, goods[shape](palette.tints[tint]), scale),
];

{
  'shop_room.jpg': svg.picture(width, 688, svg.at((width - 1280) / 2, 0, room)),
  'shop_counter.png': svg.picture(width, 210, [
    svg.rect(0, 108, width, 102, svg.down([palette.lacquer.dark, palette.lacquer.base, palette.lacquer.dark])),
    svg.rect(-2, 78, width + 4, 24, svg.down([palette.wood.base, palette.wood.light]), 0, edge),
    svg.rect(-2, 102, width + 4, 12, draw.enamel(palette.vermilion), 0, edge),
    svg.line('M0 116H' + width, palette.gold.base, 1.5),
    svg.mirrored(svg.at(8, 124, svg.faded(0.6, draw.fret(palette.gold.base)), 0.6), width / 2),
    [ware(each[0], each[1], each[2], each[3]) for each in wares],
  ]),
}
