// The astrolabe: its sky, the charts of the three tracks, the nine stars lit and unlit, and their flashes.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local tints = palette.tints;

local stars = [['y', '一'], ['er', '二'], ['s', '三'], ['si', '四'], ['w', '五'], ['l', '六'], ['q', '七'], ['b', '八'], ['j', '九']];
// Each three stars share a colour, as do their flashes.
local tintOf(index) = [tints.blue, tints.red, tints.orange][std.floor(index / 3)];
local unlit = { light: '#4c5870', base: '#2c3448', dark: '#161a28' };

local star(numeral, material, isLit) = svg.picture(104, 104, svg.at(52, 52, [
  if isLit then svg.circle(0, 0, 52, svg.radial([[0.5, material.light, 0.9], [1, material.base, 0]])),
  svg.around(8, svg.path('M-9-28L0-43L9-28Z', if isLit then palette.gold.light else unlit.light)),
  svg.circle(0, 0, 30, svg.radial([material.light, material.base, material.dark], 0.4, 0.3, 0.75)),
  svg.ring(0, 0, 30, if isLit then draw.gilt else '#6d7890', 3),
  if isLit then draw.lettering(0, 0, numeral, 32, palette.cream, material.dark) else svg.text(0, 0, numeral, 32, '#8792aa'),
]));

local flash(colour) = svg.picture(160, 160, [svg.circle(80, 80, 80, svg.halo(colour)), draw.sparkle(80, 80, 76)]);

// A beast's character, within its constellation.
local chart(glyph, material, points) = svg.picture(260, 260, svg.at(130, 130, [
  svg.circle(0, 0, 130, svg.halo(material.base, 0.9)),
  svg.circle(0, 0, 112, svg.radial([[0, material.base, 0.85], [1, material.dark, 0.75]])),
  svg.ring(0, 0, 112, draw.gilt, 3),
  svg.ring(0, 0, 102, material.light, 1, svg.opacity(0.6)),
  svg.around(28, svg.line('M0-102V-111', material.light, 1.5)),
  svg.line(svg.through(points), material.light, 1.5, svg.opacity(0.8)),
  [draw.sparkle(point[0], point[1], 9) for point in points],
  draw.lettering(0, 0, glyph, 108, edge=material.dark),
]));

local sky = svg.picture(572, 624, [
  svg.rect(2, 2, 568, 620, svg.radial(['#2f4478', '#17203f', '#0b0e1e'], 0.5, 0.44, 0.65), 10),
  svg.times(130, function(i) svg.circle(
    svg.between(3, i, 12, 560), svg.between(5, i, 12, 612), svg.between(7, i, 0.5, 1.7), '#e6eeff', svg.opacity(svg.between(9, i, 0.25, 0.95))
  )),
  svg.at(286, 272, [
    svg.ring(0, 0, 186, palette.gold.base, 2.5, svg.opacity(0.8)),
    [svg.ring(0, 0, radius, palette.gold.base, 1, svg.opacity(0.4)) for radius in [138, 232, 244]],
    svg.faded(0.4, svg.around(72, svg.line('M0-232V-244', palette.gold.base))),
    svg.faded(0.3, svg.around(9, svg.line('M0-186L119.6 142.5', palette.gold.base))),
  ]),
  svg.rect(2, 2, 568, 620, 'none', 10, svg.stroke(palette.gold.base, 3)),
  svg.inCorners(572, 624, svg.at(10, 10, draw.fret(draw.gilt))),
]);

{
  'jxxp_bj.png': sky,
  'jxxp_mhx.png': chart('虎', palette.vermilion, [[-78, 36], [-84, -14], [-52, -68], [4, -86], [58, -66], [86, -8], [62, 62]]),
  'jxxp_xnx.png': chart('牛', palette.jade, [[-58, -68], [-84, -18], [-62, 56], [0, 86], [62, 56], [84, -18], [58, -68]]),
  'jxxp_hxx.png': chart('熊', palette.azure, [[-20, -86], [-66, -58], [-86, 4], [-58, 66], [12, 86], [72, 50], [84, -24]]),

  'jxxp_xzp.png': svg.picture(104, 104, svg.at(52, 52, [
    svg.ring(0, 0, 46, '#fff2b8', 3),
    svg.around(4, draw.lozenge(0, -46, 6)),
  ])),
  'jxxp_xzp_tm.png': svg.picture(104, 104, svg.ring(52, 52, 46, '#fff2b8', 3, svg.opacity(0.25))),
  'jxxp_jt.png': svg.picture(32, 28, svg.path('M3 3L16 9L29 3L16 25Z', draw.goldLeaf, svg.stroke(palette.ink, 1.5))),

  'jxxp_fg.png': flash(palette.gold.light),
  'jxxp_fgl.png': flash(tints.blue.light),
  'jxxp_fgh.png': flash(tints.red.light),
  'jxxp_fgo.png': flash(tints.orange.light),
}
+ { ['jxxp_' + stars[i][0] + '.png']: star(stars[i][1], tintOf(i), true) for i in std.range(0, 8) }
+ { ['jxxp_h' + each[0] + '.png']: star(each[1], unlit, false) for each in stars }
