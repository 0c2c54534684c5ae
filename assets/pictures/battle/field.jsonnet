// Where battles are fought, and what covers the field before the opening and while a beast or a shenbing performs.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

// A ring of trigrams, inlaid in the floor with gold and seen at a slant.
local arena(x, y) =
  local gold = palette.gold.base, dark = '#2a1c2c';
  svg.faded(0.5, svg.at(x, y, svg.scaled(1, 0.3, [
    svg.ring(0, 0, 400, '#6e1c1c', 140),
    svg.ring(0, 0, 470, gold, 8),
    svg.ring(0, 0, 452, gold, 3),
    svg.ring(0, 0, 330, gold, 5),
    svg.times(8, function(i) svg.turned(45 * i, svg.times(3, function(line)
      local at = 364 + 27 * line;
      svg.line(svg.d(if (i >> line & 1) == 1 then ['M', -62, at, 'h', 124] else ['M', -62, at, 'h', 48, 'm', 28, 0, 'h', 48]), gold, 12)))),
    svg.circle(0, 0, 130, palette.cream, svg.stroke(gold, 6)),
    svg.path('M-130 0A130 130 0 0 0 130 0A65 65 0 0 0 0 0A65 65 0 0 1-130 0Z', dark),
    svg.circle(-65, 0, 18, dark),
    svg.circle(65, 0, 18, palette.cream),
  ])));

// Shown at four times its size.
local blaze(colours, ray) = svg.picture(320, 180, [
  svg.rect(0, 0, 320, 180, svg.radial(colours, radius=0.7)),
  svg.blurred(0.8, svg.at(160, 90, svg.times(36, function(i) svg.turned(10 * i + svg.between(2, i, -4, 4), svg.polygon(
    local half = svg.between(5, i, 2, 9); [[svg.between(3, i, 12, 50), 0], [200, -half], [200, half]], ray, svg.opacity(svg.between(7, i, 0.1, 0.34))
  )))), 0),
]);

{
  'battlefield.jpg': s.backdrop(s.moods.dusk { stone: ['#c9a48c', '#4a3a50'] }, 12, [
    s.light(670, 260, 420, '#ffe2a0', 0.55),
    s.sun(670, 236, 74),
    s.clouds(130),
    s.peak(250, 350, 520, 270, 0.25),
    s.peak(1110, 350, 540, 290, 0.3),
    s.peak(470, 352, 300, 150, 0.5),
    s.peak(900, 352, 280, 130, 0.55),
    s.distant(0.3, s.pagoda(500, 312, 0.42)),
    s.peak(110, 360, 380, 200, 0.8),
    s.peak(1230, 360, 380, 190, 0.8),
    s.cloudSea(304),
    s.birds(760, 200),
    s.pine(-30, 372, 0.95),
    s.blossom(1380, 372, 0.95),
    s.ground(368, 'paved'),
    s.balustrade(0, 1340, 372),
    s.flag(300, 380, 0.85, '武'),
    s.flag(1030, 380, 0.85, '侠', '#35648f'),
    svg.ellipse(670, 500, 520, 170, svg.halo('#ffd9a0', 0.3)),
    arena(670, 560),
    svg.rect(0, 368, 1340, 412, svg.down([[0, '#1c1420', 0], [1, '#1c1420', 0.4]])),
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
