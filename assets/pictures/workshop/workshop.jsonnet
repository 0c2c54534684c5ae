// The anvil and the furnace, and the cells of the menus beside them.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;
local edge = svg.stroke(palette.ink, 2.5);
local sparks(x, y, width, height, seed) = svg.times(14, function(i)
  draw.sparkle(x + width * svg.between(seed, i, -0.5, 0.5), y - height * svg.between(seed + 1, i, 0, 1), svg.between(seed + 2, i, 2, 7), '#ffd27a'));

local menuCell(words, material) = svg.picture(188, 76, [
  svg.at(0, 5, draw.plate(188, 66, material)),
  draw.lettering(94, 37, words, 28, palette.cream, svg.darker(material.dark, 0.3), 0),
]);

{
  // The band's caption sits in the lower part, under the rule.
  'tzdz_djtz.png': svg.picture(188, 76, [
    svg.rect(3, 6, 182, 60, draw.enamel(palette.lacquer), 7, svg.stroke(gold.dark, 1.5)),
    svg.rect(12, 19.2, 164, 1.6, svg.across([[0, gold.base, 0], [0.5, gold.light, 0.9], [1, gold.base, 0]])),
    draw.lozenge(94, 20, 4.5),
    [draw.lozenge(x, 20, 2.4) for x in [80, 108]],
  ]),
  'hcdj_dyhc.png': menuCell('丹药合成', palette.jade),
  'hcdj_clhc.png': menuCell('材料合成', palette.amber),
  'hcdj_bshc.png': menuCell('宝石合成', palette.azure),
  'hcdj_mjhc.png': menuCell('秘籍合成', palette.plum),
  'hcdj_fzhc.png': menuCell('符咒合成', palette.vermilion),
  'hcdj_zz.png': svg.picture(188, 76, svg.glowing(gold.light, 2, svg.line(draw.cartouche(4, 9, 180, 60), '#fff8d0', 3.5))),

  // What is being worked on floats at (160, 75).
  'workshop_anvil.png': svg.picture(320, 260, [
    svg.circle(160, 115, 115, svg.halo('#ff8a30', 0.85)),
    svg.ellipse(160, 246, 120, 13, svg.halo('#000000')),
    svg.path('M92 212H228L236 246Q160 258 84 246Z', draw.enamel(palette.wood), edge),
    svg.line('M89 230Q160 241 231 230', palette.bronze.dark, 5),
    svg.path('M22 144H270V166Q206 168 198 186Q200 202 222 206V216H98V206Q122 202 124 184Q60 180 22 144Z', draw.enamel(palette.slate), edge),
    svg.path('M30 146H268V152H38Z', svg.across([palette.steel.dark, '#ffd9a0', palette.steel.dark])),
    sparks(160, 138, 270, 120, 3),
  ]),

  'workshop_furnace.png': svg.picture(260, 320, [
    svg.circle(130, 180, 130, svg.halo('#ff8a30', 0.7)),
    svg.ellipse(130, 306, 110, 12, svg.halo('#000000')),
    svg.path('M130 306Q84 304 98 268Q104 282 112 280Q108 256 130 240Q152 258 148 280Q158 280 162 268Q176 304 130 306Z', svg.down(['#ff5a24', '#ffe27a'])),
    svg.mirrored([
      svg.path('M62 226Q70 270 48 304H74Q96 276 98 246Z', draw.enamel(palette.bronze), edge),
      svg.line('M56 160Q12 160 20 104H40', palette.ink, 15),
      svg.line('M56 160Q12 160 20 104H40', gold.base, 10),
    ], 130),
    svg.path('M64 130H196Q236 176 204 226Q180 258 130 258Q80 258 56 226Q24 176 64 130Z', svg.radial([gold.base, palette.bronze.base, palette.bronze.dark], 0.4, 0.3, 0.8), edge),
    svg.circle(130, 78, 12, draw.gilt, edge),
    svg.path('M68 122Q80 86 130 86Q180 86 192 122Z', draw.enamel(palette.bronze), edge),
    svg.rect(54, 118, 152, 16, draw.gilt, 7, edge),
    svg.circle(130, 192, 34, svg.radial(['#fff2a8', '#ff8a30', '#a8280e']), svg.stroke(gold.light, 4)),
    svg.text(130, 192, '炼', 40, palette.vermilion.dark),
    svg.mirrored(svg.at(182, 194, draw.cloud(draw.gilt, '#5c3c14'), 0.36), 130),
    svg.faded(0.4, svg.line('M130 60Q108 44 128 30T124 4M98 84Q78 68 94 52T88 26M162 84Q182 68 166 52T172 26', palette.cream, 5)),
    sparks(130, 120, 220, 100, 9),
  ]),
}
