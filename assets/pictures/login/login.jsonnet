// The pictures of the sign-in screens.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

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
  ornaments.draw.paper(336, 356),
  svg.text(168, 54, job.name, 48, palette.vermilion.dark),
  svg.line('M60 94 H276', palette.paper.dark, 2),
  std.mapWithIndex(function(i, line) svg.text(50, 128 + 38 * i, line, 24, palette.ink, anchor='start'), job.lines),
  std.mapWithIndex(function(i, caption) rating(i, caption, job.ratings[i]), ['攻击', '防御', '身法']),
]);

{
  'qeto.png': svg.picture(520, 300, [
    ornaments.draw.seal(260, 100, 150, '云笈', palette.vermilion.base),
    svg.text(260, 226, '云笈工坊', 44, palette.cream),
    svg.text(260, 276, '一纸云山  半卷江湖', 22, palette.gold.base),
  ]),

  // The announcement's board. Its text scrolls in x 80..830, y 120..550.
  'zjm_gg_bjk.png': svg.picture(920, 580, [
    ornaments.draw.panel(920, 580),
    svg.text(460, 52, '江湖告示', 38, palette.gold.light),
    svg.line('M120 88 H800', palette.gold.dark, 2),
  ]),

  'fwqjm_fwqan.png': ornaments.button('plate', '', 320, 56, palette.jade)['plate.png'],
  'fwqjm_fwqan_zz.png': svg.picture(320, 56, svg.rect(3, 3, 314, 50, 'none', 12, svg.stroke(palette.gold.light, 3))),
}
+ { ['job_name_' + job.id + '.png']: ornaments.caption(job.name, 44) for job in jobs }
+ { ['job_desc_' + job.id + '.png']: description(job) for job in jobs }
