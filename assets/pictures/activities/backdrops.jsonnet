local emblems = import 'emblems.libsonnet';
local goods = import 'pictures/icons/goods.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local golden(prop) = function(scene) prop(scene { leaves: ['#b06a14', '#eab030', '#ffe680'] });

local coinString(i) = svg.at(400 + 35 * i, 250 + 90 * svg.random(3, i) - 60 * std.sin(i * 0.9), [
  svg.line('M0 0V84', palette.vermilion.base, 2.5),
  [emblems.coin(0, y, 13) for y in [30, 58]],
]);

{
  'bg_money_tree.jpg': s.backdrop('dusk', 11, [
    s.mountains(440, 330),
    s.wall(0, 1280, 490),
    s.ground(490, 'paved'),
    s.light(640, 300, 440, strength=0.8),
    golden(s.tree(630, 570, 1.85)),
    svg.times(15, coinString),
    [svg.at(p[0], p[1], goods.ingot(palette.tints.gold), 0.85) for p in [[560, 560], [710, 562], [500, 578], [770, 580], [600, 582], [670, 584]]],
    s.stoneLantern(170, 580, 1.4),
    s.stoneLantern(1110, 580, 1.4),
  ]),
  'bg_lottery.jpg': s.backdrop('night', 31, [
    s.stars(),
    s.moon(110, 120, 44),
    s.mountains(430, 300),
    s.distant(0.3, s.hall(760, 470, 1.3)),
    s.ground(460, 'paved'),
    s.blossom(30, 520, 1.3),
    s.blossom(1270, 520, -1.2),
    s.light(292, 340, 330, strength=0.6),
    s.fireflies(200, 600, '#ffd48a'),
  ]),
  'bg_journey.jpg': s.backdrop('dawn', 23, [
    s.sun(930, 170),
    s.clouds(),
    s.mountains(420, 380),
    s.water(430),
    s.boat(880, 480, 0.8, true),
    s.birds(420, 150),
    s.ground(540, 'path'),
    s.pavilion(1090, 560, 1.1),
    s.pine(40, 640, 1.7),
  ]),
}
