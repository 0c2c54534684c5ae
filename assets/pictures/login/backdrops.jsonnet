// The scenery of choosing a server and of creating a role, and the board of the announcement.
local board = import 'pictures/hub/board.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

local roller(x) = svg.shadowed([
  svg.rect(x - 8, 56, 16, 654, draw.gilt, 6, svg.stroke('#3a2610', 1)),
  svg.rect(x - 17, 74, 34, 618, svg.across([palette.vermilion.dark, palette.vermilion.light, palette.vermilion.base, palette.vermilion.dark]), 5),
  [svg.rect(x - 18, y, 36, 8, draw.gilt, 2, svg.stroke('#3a2610', 1)) for y in [72, 686]],
], 4);

local riverside = s.backdrop('dawn', 31, [
  s.sun(1010, 250, 40),
  s.range(470, 150, 0.15, 8),
  s.water(462),
  s.birds(560, 330),
  s.peak(90, 500, 300, 250, 0.7),
  s.distant(0.25, s.pagoda(230, 476, 0.34)),
  s.bridge(400, 492, 0.5),
  s.boat(580, 520, 0.6, true),
  s.peak(1080, 520, 340, 230, 0.75),
  s.pavilion(900, 500, 0.5),
  s.lotus(250, 545, 0.8),
  s.reeds(740, 570, 1),
  s.willow(20, 570, 0.9),
  s.blossom(1150, 580, -0.9),
], 0, 1144, 552);

{
  // An unrolled scroll on a dark ground. Its painting spans x 68..1212, y 108..660.
  'fwqjm_bg.jpg': s.backdrop('night', 14, [
    s.stars(),
    s.clouds(40),
    svg.rect(40, 84, 1200, 598, svg.down([palette.jade.dark, palette.jade.base, palette.jade.dark]), 0, svg.stroke(palette.gold.base, 2)),
    svg.at(68, 108, riverside),
    svg.rect(68, 108, 1144, 552, svg.down([[0, palette.paper.light, 0.96], [0.45, palette.paper.light, 0.8], [0.8, palette.paper.light, 0]])),
    svg.rect(68, 108, 1144, 552, 'none', 0, svg.stroke(palette.gold.base, 3)),
    roller(34),
    roller(1246),
  ]),

  // The new role stands at (600, 604), against the sun.
  'rwxz_bg.jpg': s.backdrop('dawn', 17, [
    s.sun(600, 270, 170, '#ea7a48'),
    s.clouds(110),
    s.range(470, 200, 0.1, 7),
    s.peak(330, 560, 340, 400, 0.6),
    s.peak(900, 560, 360, 350, 0.7),
    s.distant(0.3, s.pagoda(812, 400, 0.3)),
    s.cloudSea(450),
    s.crane(440, 170, 0.7, 8),
    s.crane(780, 140, 0.5, 12),
    s.ground(548, 'paved'),
    s.balustrade(0, 1280, 556),
    s.stoneLantern(384, 590, 1),
    s.stoneLantern(812, 590, 1),
    s.pine(20, 600, 1.9),
    s.blossom(1280, 600, -2),
  ]),

  // Its text scrolls in x 80..830, y 100..530.
  'zjm_gg_bjk.png': svg.picture(920, 580, [
    board(920, 580, 'night', 19, [
      s.range(520, 170, 0.4, 6),
      s.peak(840, 560, 300, 330, 0.8),
      s.water(524),
      s.pavilion(730, 530, 0.5),
      s.boat(520, 548, 0.5, true),
      s.fireflies(490, 565),
      s.blossom(915, 590, -0.9),
    ], 0.48),
    svg.rect(130, 20, 660, 64, svg.across([[0, palette.vermilion.dark, 0], [0.3, palette.vermilion.base, 0.9], [0.7, palette.vermilion.base, 0.9], [1, palette.vermilion.dark, 0]])),
    [svg.rect(130, y, 660, 1.6, svg.across([[0, palette.gold.base, 0], [0.5, palette.gold.light, 1], [1, palette.gold.base, 0]])) for y in [20, 83]],
    draw.lettering(460, 52, '江湖告示', 42),
    svg.mirrored(svg.at(596, 57, draw.cloud(draw.gilt, '#5c3c14'), 0.75), 460),
  ]),
}
