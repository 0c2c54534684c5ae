// The pieces of the activities' own screens.
local emblems = import 'emblems.libsonnet';
local s = import 'pictures/icons/style.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;

local dayCard(material) = svg.picture(150, 230, [
  svg.path(draw.scooped(2, 2, 146, 226, 10), draw.enamel(material), svg.stroke(gold.base, 2.5)),
  svg.line(draw.scooped(8, 8, 134, 214, 8), gold.light, 1, svg.opacity(0.4)),
  svg.faded(0.8, svg.mirrored(svg.at(92, 200, draw.cloud(draw.gilt, '#5c3c14'), 0.55), 75)),
]);

// Bit k of a trigram says whether its kth line is whole.
local trigram(lines) = svg.times(3, function(k) svg.line(
  if (lines >> k & 1) == 1 then svg.d(['M', -13, -50 - 8 * k, 'h26']) else svg.d(['M', -13, -50 - 8 * k, 'h9m8 0h9']), gold.light, 3.6
));

local stick(glyph) = svg.picture(96, 440, [
  svg.path('M4 40L48 3L92 40V428q0 8-8 8H12q-8 0-8-8Z', svg.across([palette.paper.dark, palette.paper.light, palette.paper.dark]), svg.stroke('#3a2412', 2)),
  svg.path('M4 40L48 3L92 40V98H4Z', draw.enamel(palette.vermilion), svg.stroke('#3a2412', 2)),
  draw.lettering(48, 60, glyph, 48),
  draw.seal(48, 408, 36, '签'),
]);

{
  'qrl_dk01.png': dayCard(palette.jade),
  'qrl_dk02.png': dayCard(palette.vermilion),
  'qrl_ylq.png': ornaments.stamp(190, 76, '已领取'),
  'qrl_scwd.png': ornaments.stamp(220, 76, '时辰未到', '#c9ad7c'),

  'online_opened.png': svg.picture(110, 110, [
    svg.rect(2, 2, 106, 106, palette.ink, 8, svg.opacity(0.72)),
    svg.line('M32 44L49 62L80 26', palette.jade.light, 9),
    draw.lettering(55, 86, '已开启', 24),
  ]),
  'online_seal.png': svg.picture(180, 180, svg.at(90, 90, [
    draw.disc(0, 0, 84, palette.azure),
    [svg.turned(45 * i, trigram([7, 6, 2, 4, 0, 1, 5, 3][i])) for i in std.range(0, 7)],
    svg.circle(0, 0, 36, palette.cream, svg.stroke(gold.base, 3)),
    svg.path('M0-35A35 35 0 0 1 0 35A17.5 17.5 0 0 1 0 0A17.5 17.5 0 0 0 0-35Z', palette.ink),
    svg.circle(0, -17.5, 5.5, palette.ink),
    svg.circle(0, 17.5, 5.5, palette.cream),
  ])),

  'lottery_pot.png': svg.picture(240, 440, svg.at(120, 222, emblems.lots, 4.8)),
  'lottery_heaven.png': stick('天'),
  'lottery_earth.png': stick('地'),
  'lottery_man.png': stick('人'),
  'lottery_pendant.png': svg.picture(150, 360, [
    s.cord('M75 4V280', palette.vermilion.base, 5),
    svg.at(75, 60, svg.around(4, s.cord('M0 0C-30-34 30-34 0 0', palette.vermilion.light, 5))),
    svg.at(75, 262, s.tassel(0, 0, palette.vermilion), 4),
    svg.rect(9, 114, 132, 132, draw.enamel(palette.lacquer), 14, svg.stroke(gold.base, 3)),
  ]),
}
