// The pictures of the sign-in screens.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

local jobs = [
  { id: 1, name: '烈枪', lines: ['枪出如龙，烈火燎原。', '冲阵在前，攻守兼备，', '最宜正面破敌。'], ratings: [4, 4, 2] },
  { id: 2, name: '饮刀', lines: ['一壶浊酒，一口快刀。', '招式刚猛，出手无回，', '以力压人。'], ratings: [5, 3, 2] },
  { id: 3, name: '灵剑', lines: ['剑走轻灵，身随影动。', '出手迅捷，专寻破绽，', '后发而先至。'], ratings: [4, 2, 4] },
  { id: 4, name: '羽扇', lines: ['羽扇轻摇，风云暗生。', '内息绵长，进退从容，', '谈笑间制敌。'], ratings: [3, 3, 4] },
];

local rating(row, caption, stars) = svg.at(0, 258 + 34 * row, [
  svg.text(66, 0, caption, 22, palette.ink),
  svg.times(5, function(i) svg.at(132 + 36 * i, 0, turn=45, drawing=
                                  svg.rect(-8, -8, 16, 16, if i < stars then palette.vermilion.base else palette.paper.dark, 2))),
]);

local description(job) = svg.picture(336, 356, [
  draw.paper(336, 356),
  svg.faded(0.16, [svg.at(268, 60, draw.cloud('none', palette.vermilion.dark), 0.6), svg.at(68, 60, svg.scaled(-1, 1, draw.cloud('none', palette.vermilion.dark)), 0.6)]),
  svg.text(168, 54, job.name, 48, palette.vermilion.dark),
  svg.line('M60 94 H276', palette.paper.dark, 2),
  std.mapWithIndex(function(i, line) svg.text(50, 128 + 38 * i, line, 24, palette.ink, anchor='start'), job.lines),
  std.mapWithIndex(function(i, caption) rating(i, caption, job.ratings[i]), ['攻击', '防御', '身法']),
]);

{
  'qeto.png': svg.picture(520, 300, [
    draw.seal(260, 100, 150, '云笈', palette.vermilion.base),
    svg.text(260, 226, '云笈工坊', 44, palette.cream),
    svg.text(260, 276, '一纸云山  半卷江湖', 22, palette.gold.base),
  ]),

  // Under the account's field, and under the name of the chosen server.
  'zhdl_plate.png': svg.picture(470, 92, draw.plate(470, 92, palette.lacquer)),

  'fwqjm_fwqan.png': svg.picture(320, 60, [
    draw.plate(320, 60, palette.jade),
    [draw.lozenge(x, 29, 6) for x in [30, 290]],
  ]),
  'fwqjm_fwqan_zz.png': svg.picture(320, 60, svg.line(draw.cartouche(3, 3, 314, 53), palette.gold.light, 4)),
  // Where an account's further servers will stand.
  'fwqjm_place.png': svg.picture(320, 60, svg.path(draw.cartouche(3, 3, 314, 52), palette.paper.dark, ' fill-opacity=".22"' + svg.stroke(palette.paper.dark, 1.6))),
}
+ { ['job_name_' + job.id + '.png']: ornaments.caption(job.name, 44) for job in jobs }
+ { ['job_desc_' + job.id + '.png']: description(job) for job in jobs }
