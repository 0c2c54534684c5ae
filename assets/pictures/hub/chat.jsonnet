// The chat's ticker and its panel.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;

local bubble = [
  svg.path('M-14-14H14Q20-14 20-8V5Q20 11 14 11H-2L-12 19V11H-14Q-20 11-20 5V-8Q-20-14-14-14Z', palette.cream),
  [svg.circle(x, -1, 2.6, palette.jade.dark) for x in [-9, 0, 9]],
];

local furniture(scene) = [
  svg.rect(0, 104, 1280, 522, svg.across([[0, '#04060c', 0.9], [0.5, '#04060c', 0.66], [1, '#04060c', 0.1]])),
  svg.rect(0, 626, 1280, 94, svg.down([palette.lacquer.base, palette.lacquer.dark])),
  [svg.rect(0, y, 1280, 2, gold.base) for y in [102, 625]],
  svg.rect(28, 653, 1044, 54, '#0f0a08', 8, svg.stroke('#a88444', 1.4)),
  draw.lettering(640, 56, '江湖传音', 44),
  svg.mirrored(svg.at(780, 60, draw.cloud(draw.gilt, '#5c3c14'), 0.8), 640),
];

{
  // The ticker shows it at four fifths, without its top 6 pixels, and has room for two lines.
  'zjm_xxk02.png': svg.picture(604, 80, [
    svg.rect(40, 8, 562, 71, svg.down([[0, '#060403', 0.7], [1, '#060403', 0.92]]), 14, svg.stroke(gold.base, 1.6)),
    draw.disc(44, 43, 35, palette.jade),
    svg.at(44, 42, bubble),
  ]),
  'ltjm_bjk.jpg': s.backdrop('night', 9, [
    s.stars(),
    s.moon(1060, 220),
    s.clouds(),
    s.mountains(540, 320),
    s.water(536),
    s.inn(1120, 548, 0.8),
    s.boat(820, 590, 0.7, true),
    s.fireflies(380, 620),
    s.willow(1280, 630, -1.3),
    furniture,
  ]),
}
+ ornaments.button('ltjm_sj', '世界', 180, 60, palette.jade)
+ ornaments.button('ltjm_fs', '发送', 136, 62)
