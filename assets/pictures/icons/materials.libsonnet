// What is mined, gathered and worked, and the tools for it.
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';
local s = import 'style.libsonnet';

local gold = palette.gold;
local facet(d, colour, opacity) = svg.path(d, colour, svg.opacity(opacity));

local shard(x, y, scale, turn, tint) = svg.at(x, y, [
  s.part('M-8 0L-12-46L0-62L12-46L8 0Z', tint),
  facet('M-7 0L-11-46L0-60L-3-43L-2 0Z', '#ffffff', 0.45),
  facet('M7 0L11-46L0-60L5-43L3 0Z', tint.dark, 0.6),
], scale, turn);

local leaf(x, y, scale, turn, material=palette.tints.green) = svg.at(x, y, [s.part('M0 0Q-14-16 0-36Q14-16 0 0Z', material), s.crease('M0-2V-28M0-10l-5-6M0-16l4-6', 1)], scale, turn);

local log(x, y, tint) = svg.at(x, y, [
  s.part('M-7-11L36-33Q52-30 50-13L7 11Z', palette.wood),
  s.crease('M12-12L38-26M18-4L44-18'),
  s.cord('M18-24Q32-20 31-3', tint.base, 4),
  svg.circle(0, 0, 13, svg.radial(['#f2d6a0', '#c8985a']), s.edge),
  [svg.ring(0, 0, r, '#94622e', 1) for r in [3, 8]],
]);

{
  gem(tint): [
    s.part('M-20-27H20L37-7L0 37L-37-7Z', tint),
    facet('M-19-26L-12-7H-35ZM0-26L12-7H-12Z', '#ffffff', 0.5),
    facet('M-12-7H12L0 35Z', tint.light, 0.55),
    facet('M12-7H36L0 36ZM20-26L12-7L0-26Z', tint.dark, 0.5),
    svg.line('M-35-7H35M-12-7L0 34L12-7', tint.light, 0.9),
    s.sparkle(-20, -24, 13),
    s.sparkle(22, 16, 7),
  ],
  ore(tint): [
    s.part('M-38 18L-30-10L-10-30L16-26L34-4L39 22L16 35L-20 34Z', palette.slate),
    facet('M-29-10L-10-29L15-25L4-4L-14 2Z', '#ffffff', 0.22),
    facet('M4-4L33-3L38 22L16 34L10 14Z', '#000000', 0.3),
    s.crease('M-14 2L-20 33M-14 2L4-4L10 14'),
    shard(6, 2, 0.6, 18, tint),
    shard(10, 6, 0.46, 62, tint),
    shard(-14, 20, 0.48, -32, tint),
    s.part('M2 20l8-5l8 6l-4 7l-9 0Z', tint),
    s.sparkle(16, -28, 8),
  ],
  crystal(tint): [
    shard(-8, 32, 0.82, -32, tint),
    shard(8, 32, 0.9, 28, tint),
    shard(0, 32, 1.2, -3, tint),
    shard(8, 36, 0.48, 58, tint),
    s.part('M-24 39L-18 29L-4 26L8 30L18 29L25 39Z', palette.slate),
    s.sparkle(-10, -26, 11),
  ],
  herb(tint): [
    s.cord('M0 22Q-2 34-12 41M0 26Q6 34 5 42M-1 30l-12 1', '#d8b884', 1.8),
    s.cord('M0 24Q3 0 0-18', '#4c9a50', 2.6),
    [leaf(0, l[0], l[1], l[2]) for l in [[6, 0.95, -48], [6, 0.95, 50], [22, 1.1, -72], [22, 1.1, 74]]],
    svg.at(0, -22, [svg.around(5, s.part('M0 0Q-13-12 0-21Q13-12 0 0Z', tint)), s.ball(0, 0, 4.5, gold)]),
  ],
  seed(tint): [
    s.part('M-36 36Q-20 20 0 22Q22 20 36 36Q0 44-36 36Z', palette.wood),
    s.cord('M2-6Q0-16 4-22', '#6cbc5c', 2.6),
    leaf(3, -20, 0.75, -66),
    leaf(4, -21, 0.85, 56),
    s.part('M2-12Q26 6 19 23Q12 35-2 34Q-20 32-20 16Q-19 0 2-12Z', tint),
    s.crease('M2-8Q10 12 2 32'),
    s.shine('M-13 16Q-13 6-5-1', 3),
  ],
  fruit(tint): [
    s.part('M4-36Q12-24 26-14Q40 0 32 18Q24 34 0 31Q-24 35-33 17Q-40-4-22-17Q-6-25 4-36Z', tint),
    svg.circle(-12, -2, 20, svg.halo('#fff6e0', 0.7)),
    s.crease('M4-33Q20 0 2 29', 1.8),
    s.shine('M-26 2Q-25-8-16-14', 3),
    leaf(0, 32, 1.1, -88),
    leaf(0, 32, 1.1, 84),
  ],
  cloth(tint): [
    s.part('M-30-4L24-24Q30 2 41 14Q22 18 12 30Q0 40-14 39Q-24 20-30-4Z', tint),
    svg.line('M37 12Q20 15 10 27Q0 36-12 36', gold.light, 2),
    [svg.at(p[0], p[1], svg.around(4, svg.ellipse(0, -3.4, 1.8, 3, gold.light))) for p in [[-6, 22], [8, 11], [23, 3]]],
    svg.turned(-20, [
      svg.rect(-28, -31, 64, 26, svg.down([tint.base, tint.light, tint.base, tint.dark]), 8, s.edge),
      svg.rect(4, -31.5, 7, 27, gold.base, 2, s.edge),
      svg.ellipse(-26, -18, 8, 13, tint.dark, s.edge),
      svg.line('M-26-18c4-3 3 8-1 7c-6-3-4-16 2-16', tint.light, 1.4),
    ]),
  ],
  hide(tint): svg.turned(14, [
    s.part('M0-39Q9-38 11-28Q22-26 33-34L37-22Q22-14 23 0Q22 12 37 22L31 34Q20 24 7 30L0 43L-7 30Q-20 24-31 34L-37 22Q-22 12-23 0Q-22-14-37-22L-33-34Q-22-26-11-28Q-9-38 0-39Z', tint),
    svg.ellipse(0, 0, 20, 32, svg.halo('#fff4dc', 0.6)),
    svg.mirrored([svg.path(svg.d(['M-1', y, 'q-9-4-19 3q10-1 19 2Z']), '#241408', svg.opacity(0.7)) for y in [-20, -9, 2, 13]]),
  ]),
  wood(tint): [log(-4, 24, tint), log(-29, 20, tint), log(-14, 0, tint)],
  egg(tint): [
    s.part('M0-39C18-39 29-10 29 8C29 26 16 35 0 35C-16 35-29 26-29 8C-29-10-18-39 0-39Z', tint),
    svg.line('M-27 2q7-9 13 0t14 0t14 0t13 0M-21-18q5-6 10 0t11 0t11 0t10 0', gold.light, 2),
    [svg.circle(p[0], p[1], 2.6, tint.dark) for p in [[-14, 14], [0, 17], [14, 14], [-6, -9], [9, -9]]],
    s.shine('M-18-12Q-15-27-6-32', 3.4),
    s.part('M-35 20Q0 34 35 20Q32 41 0 42Q-32 41-35 20Z', palette.wood),
    svg.line('M-31 26Q-6 39 22 30M-18 37Q10 40 31 26', '#e0b878', 1.3),
  ],
  hammer(tint): svg.turned(38, [
    s.box(-4, -36, 8, 84, palette.wood, 3),
    s.box(-5, 22, 10, 22, tint),
    s.crease('M-5 27l10 3M-5 33l10 3M-5 39l10 3'),
    s.part('M-28-35L-18-32H18L28-35V-5L18-8H-18L-28-5Z', palette.steel),
    s.box(-13, -35, 26, 30, tint),
    svg.mirrored(s.box(-16, -36, 5, 32, gold)),
    s.ball(0, -20, 5, gold),
  ]),
  drill(tint): [
    svg.turned(-140, [
      s.part('M0-54L12-4H-12Z', palette.steel),
      svg.line('M-10-10L8-19M-7-22L6-29M-5-33L3-38', tint.dark, 2.4),
      s.part('M-8 0H8L11 34Q0 42-11 34Z', tint),
      s.shine('M4 8L6 30'),
      s.box(-16, -6, 32, 8, gold, 3),
      s.box(-13, 34, 26, 9, gold, 4),
    ]),
    s.sparkle(-30, 22, 8, gold.light),
    s.sparkle(-18, 37, 6, gold.light),
  ],
}
