// Where battles are fought, and what covers the field before the opening and while a beast or a shenbing performs.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

// A ring of trigrams on the floor, seen at a slant.
local arena(x, y) = svg.faded(0.3, svg.at(x, y, svg.scaled(1, 0.3, [
  svg.ring(0, 0, 470, '#3a2a1c', 7),
  svg.ring(0, 0, 448, '#3a2a1c', 3),
  svg.ring(0, 0, 330, '#3a2a1c', 3),
  svg.times(8, function(i) svg.turned(45 * i, svg.times(3, function(line)
    local at = 362 + 27 * line;
    svg.line(svg.d(if (i >> line & 1) == 1 then ['M', -62, at, 'h', 124] else ['M', -62, at, 'h', 48, 'm', 28, 0, 'h', 48]), '#3a2a1c', 13)))),
  svg.circle(0, 0, 130, '#fff6dc', svg.stroke('#3a2a1c', 5)),
  svg.path('M-130 0A130 130 0 0 0 130 0A65 65 0 0 0 0 0A65 65 0 0 1-130 0Z', '#3a2a1c'),
  svg.circle(-65, 0, 18, '#3a2a1c'),
  svg.circle(65, 0, 18, '#fff6dc'),
])));

// Shown at four times its size.
local blaze(colours, ray) = svg.picture(320, 180, [
  svg.rect(0, 0, 320, 180, svg.radial(colours, radius=0.7)),
  svg.blurred(0.8, svg.at(160, 90, svg.times(36, function(i) svg.turned(10 * i + svg.between(2, i, -4, 4), svg.polygon(
    local half = svg.between(5, i, 2, 9); [[svg.between(3, i, 12, 50), 0], [200, -half], [200, half]], ray, svg.opacity(svg.between(7, i, 0.1, 0.34))
  )))), 0),
]);

{
  'battlefield.jpg': s.backdrop('dawn', 12, [
    s.sun(900, 190, 46),
    s.clouds(120),
    s.mountains(350, 290),
    s.distant(0.45, s.pagoda(400, 318, 0.5)),
    s.cloudSea(300),
    s.birds(740, 190),
    s.pine(20, 372, 1.05),
    s.blossom(1310, 372, 1.05),
    s.ground(368, 'paved'),
    s.balustrade(0, 1340, 372),
    s.flag(300, 380, 0.85, '武'),
    s.flag(1040, 380, 0.85, '侠', '#35648f'),
    arena(670, 565),
    svg.rect(0, 368, 1340, 412, svg.down([[0, '#1c1410', 0], [1, '#1c1410', 0.42]])),
  ], width=1340, height=780),

  // The upper half of a lacquered gate; the lower half is its mirror image.
  'zdjm_cover.jpg': svg.picture(1280, 360, [
    svg.rect(0, 0, 1280, 360, svg.radial([palette.vermilion.dark, '#2c0f0c', palette.ink], 0.5, 1, 0.9)),
    svg.times(3, function(row) svg.times(16, function(i) svg.circle(40 + 80 * i, 60 + 90 * row, 9, svg.radial([palette.gold.base, palette.bronze.dark], 0.5, 0.5, 0.6)))),
    svg.rect(0, 326, 1280, 3, palette.gold.dark),
    svg.rect(0, 340, 1280, 19, draw.gilt),
    svg.at(640, 360, [svg.around(16, svg.circle(0, -150, 32, palette.gold.base, svg.stroke('#4a3012', 2))), draw.disc(0, 0, 160, palette.lacquer)]),
  ]),

  'ysdt.png': blaze(['#ffcf6a', '#c8501e', '#5a140e', '#1c0806'], '#fff0b8'),
  'sbdt.jpg': blaze(['#bfeaff', '#3a72b8', '#1c2658', '#080a1e'], '#e4f6ff'),

  // A wisp of cloud where a shenbing would hover.
  'zdjm_shenbing.png': svg.picture(130, 50, svg.faded(0.6, svg.at(32, 30, draw.cloud('#fff8ea', '#c9ad78'), 1.15))),
}
