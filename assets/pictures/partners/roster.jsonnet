// The roster's portraits, tabs and stage, and the lotus of the talent panel.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

local tab = 'M2 47V14Q2 2 16 2H104Q118 2 118 14V47Z';

local petals(count, radius, width, material) = svg.around(count, svg.path(
  svg.d(['M0 0C', -width, -radius * 0.5, -width * 0.7, -radius * 0.82, 0, -radius, 'C', width * 0.7, -radius * 0.82, width, -radius * 0.5, '0 0Z']),
  svg.down([material.light, material.base, material.dark, material.dark]),
  svg.stroke(palette.gold.base, 1.5)
));

// The middle of a window-sized backdrop, in a thin frame.
local view(width, height, backdrop) = svg.picture(width, height, [
  svg.at(width / 2 - 640 * height / 720, 0, backdrop, height / 720),
  svg.rect(1, 1, width - 2, height - 2, 'none', 0, svg.stroke(palette.bronze.light, 3)),
]);

{
  'xlsx_txbjk.png': svg.picture(92, 92, [
    svg.rect(1.5, 1.5, 89, 89, svg.radial(['#8fb7a4', '#3d6a5e', '#1b332f'], 0.5, 0.4, 0.7), 9),
    svg.rect(1.5, 1.5, 89, 89, 'none', 9, svg.stroke(palette.gold.base, 2.4)),
  ]),
  'xlsx_txcz.png': svg.picture(36, 36, [draw.disc(18, 18, 15, palette.vermilion), svg.text(18, 18, '战', 19, palette.cream)]),
  'xlsx_ycz.png': ornaments.seal(72, '出战'),
  'xl_tab_zz.png': svg.picture(120, 48, svg.path(tab, draw.enamel(palette.vermilion))),

  'xlsx_bj.jpg': view(392, 498, s.backdrop('spring', 11, [
    s.sun(800, 210),
    s.clouds(),
    s.mountains(440),
    s.woods(470),
    s.ground(480, 'paved'),
    s.blossom(370, 540, 1.3),
    s.willow(930, 540, 1.2),
  ])),

  'tszz_lotus.png': svg.picture(420, 420, svg.at(210, 210, [
    svg.circle(0, 0, 210, svg.halo('#ffd873', 0.7)),
    svg.ring(0, 0, 192, palette.bronze.light, 1.5),
    svg.around(16, draw.lozenge(0, -192, 6)),
    svg.turned(11.25, petals(16, 186, 56, palette.jade)),
    petals(16, 152, 48, palette.amber),
    svg.circle(0, 0, 104, svg.radial([palette.lacquer.light, palette.lacquer.dark])),
    svg.ring(0, 0, 104, draw.gilt, 4),
  ])),
}
+ ornaments.withPressed('xl_tab', palette.lacquer, function(shade) svg.picture(120, 48, [
  svg.path(tab, svg.down([[0, shade.light, 0.45], [1, shade.dark, 0.3]])),
  svg.line(tab, draw.gilt, 2),
]))
