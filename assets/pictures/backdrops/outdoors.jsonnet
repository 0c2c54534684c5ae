// Dimmed landscapes for screens to lie on.
local s = import 'pictures/lib/scenery.libsonnet';

local dim = 0.42;

{
  'bg_mountains.jpg': s.backdrop('spring', 3, [s.clouds(60), s.mountains(470, 450), s.range(740, 380, 1, 4), s.birds(300, 70), s.pine(10, 740, 1.6)], dim),
  'bg_lake.jpg': s.backdrop('dawn', 8, [s.mountains(420, 400), s.water(430), s.boat(880, 480, 0.7, true), s.boat(560, 580), s.lotus(1100, 670, 1.6), s.willow(30, 740, 2)], dim),
  'bg_bamboo.jpg': s.backdrop('summer', 4, [s.range(500, 420, 0.2), s.bambooGrove(500, 0.15, 26), s.woods(505, 90), s.ground(500, 'path'), s.bambooGrove(530, 0.7, 16), s.rock(1180, 680, 1.5), s.bamboo(40, 740, 2)], dim),
  'bg_night.jpg': s.backdrop('night', 6, [s.stars(), s.moon(1010, 90), s.clouds(), s.mountains(470, 400), s.water(480), s.boat(820, 580), s.fireflies(380, 700), s.blossom(40, 740, 1.8)], dim / 3),
}
