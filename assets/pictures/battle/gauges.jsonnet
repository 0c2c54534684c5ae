// The gauges, buttons and endings of the battle screen.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local edge = svg.stroke('#2a1a0c', 1);

local trough(x, y, width, height, rim) = [
  svg.shadowed(svg.rect(x, y, width, height, draw.gilt, height / 2, edge), 1),
  svg.rect(x + rim, y + rim, width - 2 * rim, height - 2 * rim, svg.down(['#0d0806', '#33231c']), height / 2 - rim),
];
local fill(width, height, colours) = svg.picture(width, height, [
  svg.rect(0, 0, width, height, svg.down(colours), height / 2),
  svg.rect(height / 3, height * 0.1, width - height * 2 / 3, height * 0.28, '#ffffff', height * 0.14, svg.opacity(0.3)),
]);

local taiji = [
  svg.circle(0, 0, 19, palette.cream),
  svg.path('M0-19A19 19 0 0 1 0 19A9.5 9.5 0 0 1 0 0A9.5 9.5 0 0 0 0-19Z', palette.azure.dark),
  svg.circle(0, -9.5, 3, palette.azure.dark),
  svg.circle(0, 9.5, 3, palette.cream),
];

// The mark of a job beside a fighter's life.
local badge(glyph, material) = svg.picture(34, 34, [draw.disc(17, 16.5, 15.5, material), draw.lettering(17, 16.5, glyph, 18, palette.cream, material.dark, 0)]);
local roleJobs = { q: '烈', d: '刚', b: '灵', j: '巧' };
local partnerJobs = { q: '侠', r: '力', x: '术', z: '游', y: '医', c: '刺' };

local rageNumber(words) = svg.picture(70, 70, draw.lettering(35, 35, words, 52, edge='#4a0a06', weight=0.04));

// Shown at twice its size about the middle of the window, which it leaves to the close button.
local ending(words, material, paint) =
  local size = 62, width = size * 7, height = size * 1.7;
  svg.picture(width, 270, [
    svg.at(0, 10, draw.brush(width, height * 0.9, palette.ink, 4), turn=-1.5),
    svg.at(size * 0.3, 16, draw.brush(width - size * 0.6, height * 0.76, material.base, 7), turn=-1.5),
    svg.mirrored(svg.at(width - size * 1.05, height * 0.66, draw.cloud(draw.gilt, '#5c3c14'), 0.6), width / 2),
    svg.shadowed(draw.lettering(width / 2, height / 2, words, size, paint, svg.darker(material.dark, 0.6), 0.04), 2),
  ]);

{
  // The names of both sides, with the round between them.
  'zdjm_zdb.png': svg.picture(946, 120, [
    svg.mirrored([svg.at(876, 58, draw.cloud(draw.gilt, '#5c3c14'), 0.75), svg.rect(473, 52, 130, 10, draw.gilt, 0, edge)], 473),
    svg.at(66, 30, draw.plate(300, 56, palette.jade)),
    svg.at(580, 30, draw.plate(300, 56, palette.vermilion)),
    svg.mirrored(svg.shadowed(svg.at(524, 60, draw.cloud(draw.gilt, '#5c3c14'), 0.8), 1), 473),
    draw.disc(473, 60, 54, palette.lacquer),
  ]),
  'zdjm_zdb_nt.png': svg.picture(104, 40, [svg.at(0, 0, draw.plate(100, 40, palette.vermilion)), draw.lettering(50, 19, '回合', 21)]),
  'zdjm_zl.png': ornaments.brush(250, 48),

  'zdjm_zqc.png': svg.picture(470, 90, [
    svg.shadowed(svg.at(408, 46, draw.cloud(draw.gilt, '#5c3c14'), 0.72), 1),
    trough(60, 21, 350, 44, 4),
    draw.disc(38, 43, 33, palette.azure),
    svg.at(38, 43, taiji),
  ]),
  'zdjm_zqz.png': fill(336, 32, ['#7fd6f5', '#2f7fc4', '#1c478a']),

  'zdjm_rw_xc.png': svg.picture(96, 18, trough(1, 1, 94, 15, 1.6)),
  'zdjm_rw_xcz.png': fill(88, 10, ['#ff8a66', '#df3d32', '#9a1818']),

  'zdjm_ys_nqc.png': svg.picture(138, 138, [
    svg.at(69, 69, svg.around(12, svg.path('M-10-54Q-5-62 0-67Q5-62 10-54Z', palette.gold.base, edge))),
    draw.disc(69, 69, 57, palette.lacquer),
    svg.text(69, 69, '怒', 62, palette.vermilion.dark, svg.opacity(0.6)),
  ]),
  'zdjm_ys_nqz.png': svg.picture(138, 138, svg.circle(69, 69, 50, svg.radial(['#ffd36a', '#f07a22', '#b01e14'], 0.5, 0.65, 0.65))),
  'zdjm_m.png': rageNumber('满'),

  'BattleEndVictory.png': ending('大获全胜', palette.vermilion, draw.goldLeaf),
  'BattleEndFail.png': ending('惜败一筹', palette.slate, svg.down(['#ffffff', '#c3d0d8', '#7d8e9c'])),
}
+ { ['zdjm_0' + n + '.png']: rageNumber('' + n) for n in std.range(1, 9) }
+ { ['zdjm_zj_' + job + '.png']: badge(roleJobs[job], palette.vermilion) for job in std.objectFields(roleJobs) }
+ { ['zdjm_xl_' + job + '.png']: badge(partnerJobs[job], palette.jade) for job in std.objectFields(partnerJobs) }
+ ornaments.button('zdjm_ljjs', '立即结束', 170, 56, palette.jade)
+ ornaments.button('zdjm_gb', '离开战场', 180, 62)
