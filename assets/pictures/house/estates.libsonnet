// The house at each of its levels, as a backdrop and as the picture on its card. The maid stands on the right.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local estates = [
  { name: '竹篱茅舍', mood: 'spring', props: [
    s.sun(240, 130),
    s.clouds(),
    s.mountains(400),
    s.bambooGrove(430, 0.4),
    s.ground(420, 'path'),
    s.fence(0, 1280, 450),
    s.hut(560, 490, 1.9),
    s.jars(830, 500, 0.7),
    s.bamboo(90, 560, 1.2),
    s.bush(280, 520, 1.1, '#f4d060'),
  ] },
  { name: '临溪小院', mood: 'summer', props: [
    s.clouds(),
    s.mountains(390),
    s.woods(400),
    s.ground(400, 'grass'),
    s.wall(0, 1280, 420),
    s.house(560, 450, 1.6),
    s.water(490, 580),
    s.bridge(330, 560, 0.9),
    s.lotus(720, 550),
    s.reeds(860, 585),
    s.willow(90, 480, 1.3),
  ] },
  { name: '青瓦雅居', mood: 'spring', props: [
    s.sun(820, 120),
    s.clouds(),
    s.mountains(390),
    s.woods(400),
    s.wall(0, 1280, 430),
    s.ground(430, 'paved'),
    s.house(250, 445, 0.9),
    s.house(830, 445, 0.9),
    s.house(540, 490, 1.8, '雅居'),
    s.stoneLantern(290, 520),
    s.stoneLantern(750, 520),
    s.blossom(110, 540, 1.35),
  ] },
  { name: '听松别苑', mood: 'autumn', props: [
    s.clouds(),
    s.mountains(400),
    s.birds(260, 130),
    s.woods(410),
    s.wall(0, 1280, 430),
    s.ground(430, 'paved'),
    s.pavilion(900, 460),
    s.hall(540, 480, 1.2, '听松'),
    s.rock(230, 540, 0.9),
    s.pine(100, 550, 1.3),
    s.tree(1240, 500, 1.1),
  ] },
  { name: '栖云山庄', mood: 'dawn', props: [
    s.sun(300, 150),
    s.mountains(380),
    s.cloudSea(340),
    s.distant(0.25, s.pagoda(170, 440, 0.9)),
    s.ground(440, 'paved'),
    s.balustrade(0, 1280, 450),
    s.pavilion(950, 470),
    s.hall(570, 490, 1.45, '栖云', '#c8962e'),
    s.cauldron(570, 560, 0.7),
    s.crane(860, 130),
    s.pine(30, 580, 1.2),
  ] },
];

local card(estate, backdrop) = svg.picture(320, 220, [
  svg.clipped(svg.rect(2, 2, 316, 216, '#ffffff', 8), svg.at(-24, -8, backdrop, 0.33)),
  svg.rect(2, 2, 316, 216, 'none', 8, svg.stroke('#d9ae58', 2)),
  svg.at(50, 168, ornaments.draw.brush(220, 48)),
  ornaments.draw.lettering(160, 192, estate.name, 26),
]);

function(level)
  local estate = estates[level - 1], backdrop = s.backdrop(estate.mood, 30 + level, estate.props);
  { ['house_%d.jpg' % level]: backdrop, ['house_card_%d.png' % level]: card(estate, backdrop) }
