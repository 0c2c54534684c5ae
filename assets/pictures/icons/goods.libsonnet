// Money, medicine, writings and other goods.
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';
local s = import 'style.libsonnet';

local gold = palette.gold;
local red = palette.vermilion;
local paper = palette.paper;

local coin(x, y, tint) = svg.at(x, y, [
  svg.circle(1.5, 2.5, 22, tint.dark, s.edge),
  svg.circle(0, 0, 22, svg.diagonal([tint.light, tint.base, tint.base]), s.edge),
  svg.ring(0, 0, 17.5, tint.dark, 1.2),
  svg.rect(-5.5, -5.5, 11, 11, '#241812', 1, svg.stroke(tint.light, 1.4)),
  svg.around(4, svg.line('M-3-13.5H3M0-14.5V-9M-3.5-10H3.5', tint.dark, 1.2)),
]);

{
  ingot(tint): [
    s.flat('M-41-14Q0-24 41-14Q20 12 0 10Q-20 12-41-14Z', tint.dark),
    s.ball(0, -9, 19, tint),
    s.part('M-42-15Q-22 4 0 4Q22 4 42-15Q38 14 22 26Q0 33-22 26Q-38 14-42-15Z', tint),
    s.shine('M-34-3Q-18 10 4 9', 2.6),
    svg.line('M-10 19c-2-6 8-7 10-2c2-5 12-4 10 2q-10 7-20 0', tint.dark, 1.4),
    s.sparkle(28, -20, 11),
  ],
  coins(tint): [coin(4, -18, tint), coin(19, 12, tint), coin(-18, 14, tint), s.sparkle(-28, -2, 9)],
  pill(tint): [
    svg.line('M-16-22q-8-8 0-14t-2-8M16-22q8-7 1-13', tint.light, 2, svg.opacity(0.6)),
    svg.ellipse(0, 20, 38, 10, palette.jade.dark, s.edge),
    s.ball(0, 0, 25, tint),
    svg.line('M-20 8c8 6 14 2 14-3c0-6 12-8 14-1c1 5-6 6-6 2M8 4q8 4 14-4', gold.light, 1.8),
    s.part('M-38 20Q0 36 38 20Q32 36 16 37V41H-16V37Q-32 36-38 20Z', palette.jade),
    s.sparkle(20, -18, 9),
  ],
  gourd(tint): svg.turned(14, [
    s.box(-4.5, -43, 9, 10, palette.wood),
    s.part('M-6-35H6C20-30 19-14 10-9C36 2 32 41 0 41C-32 41-36 2-10-9C-19-14-20-30-6-35Z', tint),
    s.shine('M-20 16Q-20 5-12 0M-10-21q0-6 4-8', 3),
    svg.at(1, 19, s.box(-10, -10, 20, 20, red), turn=45),
    svg.text(1, 19, '丹', 16, palette.cream),
    s.cord('M-11-9Q0-5 11-9Q26-14 28-4', red.base),
    s.tassel(28, -5, red, -24),
  ]),
  wine(tint): [
    s.part('M-15-22H15C42-14 36 24 19 40H-19C-36 24-42-14-15-22Z', tint),
    s.shine('M-26 6Q-27-8-18-14', 3),
    s.part('M-15-27Q-22-42 0-41Q22-42 15-27L25-15L10-18L2-12L-9-18L-25-15Z', red),
    s.cord('M-15-26Q0-22 15-26', gold.base, 2.4),
    svg.at(0, 14, s.box(-14, -14, 28, 28, paper, 1), turn=45),
    svg.text(0, 14, '酒', 22, palette.ink),
  ],
  book(tint): svg.turned(-10, [
    s.box(-24, -32, 55, 70, paper),
    s.crease('M28-30V35H-22', 1),
    s.box(-29, -37, 55, 70, tint),
    svg.line('M-20-36V32M-28-26h8M-28-10h8M-28 6h8M-28 22h8', palette.cream, 1.4),
    s.box(1, -31, 19, 42, paper, 1),
    svg.text(10.5, -19, '秘', 15, palette.ink),
    svg.text(10.5, -2, '籍', 15, palette.ink),
    svg.line('M-12 24c-2-7 8-9 10-3c3-5 11-2 9 3q6 2 12-1', tint.light, 1.5),
  ]),
  scroll(tint): svg.turned(-14, [
    s.box(-28, -25, 56, 50, tint, 0),
    svg.rect(-28, -19, 56, 38, svg.across([paper.dark, paper.light, paper.base])),
    svg.line('M15-13V12M7-13V6M-1-13V12M-9-13V0', '#3a2a20', 2.2, ' stroke-dasharray="5 4 2 4"'),
    svg.rect(-18, 6, 7, 7, red.base),
    svg.mirrored([s.box(-34, -35, 7, 70, gold, 3), svg.rect(-38, -28, 15, 56, svg.across([tint.light, tint.base, tint.dark]), 4, s.edge)]),
  ]),
  chest(tint): [
    s.part('M22-2L39-12V20L22 35Z', { light: tint.base, base: tint.dark, dark: tint.dark }),
    s.box(-38, -2, 60, 37, tint),
    s.part('M-38-1Q-40-22-22-30H26Q40-28 39-12L22-1Z', tint),
    s.crease('M22-1Q18-24 29-29', 1.6),
    [s.part(svg.d(['M', x, '35V-1q-2-20 13-29h7q-15 9-13 29V35Z']), gold) for x in [-34, 9]],
    s.cord('M-38-1H22L39-12', gold.base, 2.6),
    s.part('M-9-9q12 2 11 11q-1 10-11 15q-10-5-11-15q-1-9 11-11Z', gold),
    svg.line('M-9 1v7', '#241812', 3.4),
    s.sparkle(-26, -24, 9),
  ],
  pouch(tint): [
    s.part('M-10-18L-22-36Q-10-32-6-39Q2-33 9-39Q13-32 23-35L10-18Z', tint),
    s.part('M-11-19H11C42 2 42 39 0 39C-42 39-42 2-11-19Z', tint),
    s.crease('M-7-16L-14-4M6-16L13-5'),
    s.shine('M-26 16Q-26 6-20-2', 3),
    svg.ring(-1, 16, 13, gold.light, 1.6),
    svg.text(-1, 16, '福', 17, gold.light),
    s.cord('M-13-19Q0-15 13-19Q28-22 30-8', gold.base),
    s.tassel(30, -9, red, -14),
  ],
  token(tint): svg.turned(12, [
    s.tassel(0, 24, red),
    s.part('M0-43Q8-36 16-36Q26-34 23-22V18L0 30L-23 18V-22Q-26-34-16-36Q-8-36 0-43Z', gold),
    s.part('M0-29L17-23V14L0 23L-17 14V-23Z', tint),
    svg.circle(0, -35, 2.6, '#241812'),
    svg.text(0, -3, '令', 28, '#1c120c', svg.stroke('#1c120c', 3)),
    svg.text(0, -3, '令', 28, palette.cream),
  ]),
  key(tint): svg.turned(-135, [
    s.part('M-4 14V-48Q0-53 4-48V-44H18V-37H11V-32H18V-24H4V14Z', tint),
    s.shine('M-1-42V2', 1.4),
    svg.at(0, 28, [svg.around(4, [svg.ring(0, -11, 8, '#1c120c', 7.4), svg.ring(0, -11, 8, tint.base, 4.8), svg.ring(0, -11, 8.6, tint.light, 1.2)]), s.ball(0, 0, 6.5, red)]),
    s.box(-8, 1, 16, 6, gold, 3),
  ]),
  soul(tint): [
    svg.path('M4-44Q0-28 14-20Q20-24 19-32Q36-10 31 14Q26 39 0 39Q-28 39-31 12Q-32-6-22-18Q-21-8-15-6Q-18-30 4-44Z', svg.down([[0, tint.light, 0.5], [0.5, tint.base, 0.85], [1, tint.dark]]), svg.stroke(tint.light, 1.2)),
    svg.circle(0, 13, 28, svg.halo('#ffffff')),
    s.ball(0, 13, 16, tint),
    svg.line('M-10 17c4 8 18 5 17-4c-1-7-10-6-9 0', '#ffffff', 2),
    s.sparkle(-30, -28, 6, tint.light),
  ],
  talisman(tint): svg.turned(12, [
    s.part('M-20-41H20Q16 0 23 38L10 35L2 42L-7 36L-18 40Q-24 0-20-41Z', tint),
    svg.path('M-15-36H15Q12 0 17 31H-14Q-19 0-15-36Z', svg.down(['#fff2bc', '#eec766'])),
    svg.text(0, -19, '敕', 21, red.base),
    svg.line('M-10-4H10M0-4V2C-14 2-12 9 0 8S13 15 1 15S-8 22 2 21V28M-11 14l-1 12M12 18l1 8', red.base, 2),
  ]),
}
