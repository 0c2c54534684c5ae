// What a hero wears and wields.
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';
local s = import 'style.libsonnet';

local gold = palette.gold;
local red = palette.vermilion;

local boot(tint) = [
  s.part('M-4-30L20-34Q16-8 20 20H-22Q-32 18-31 7Q-24 12-16 7Q-2 2-2-8Z', tint),
  s.part('M-6-33L22-37L20-26Q8-20-4-23Z', gold),
  s.part('M-29 17Q-22 21-14 20H21V27H-18Q-27 26-29 17Z', palette.paper),
  svg.line('M-15 9q8 1 8 10M20 4q-12 0-11 9q4 4 6-1', gold.light, 1.6),
  s.shine('M2-17V-6'),
];

{
  helmet(tint): [
    s.part('M0-28Q-6-46 14-44Q30-42 34-24Q22-34 14-33Q20-28 20-22Q10-32 0-28Z', red),
    s.flat('M-20 2H20V28Q0 36-20 28Z', '#241812'),
    svg.mirrored([s.part('M-27 0Q-29 20-38 30Q-28 41-13 38Q-12 20-18 4Z', tint), s.crease('M-28 14l12 3M-32 23l17 4'), svg.line('M-35 30Q-27 38-15 36', gold.base, 2)]),
    s.part('M-27 4Q-30-24 0-27Q30-24 27 4Z', tint),
    s.crease('M-12 0Q-13-18 0-27Q13-18 12 0'),
    s.shine('M-20-7Q-19-17-10-21'),
    s.part('M-4-26L0-38L4-26Z', gold),
    svg.mirrored(s.part('M-26 8Q-42 0-41-20Q-36-9-25-5Z', gold)),
    s.part('M-29-2Q-12-2 0-12Q12-2 29-2V8Q10 5 0 15Q-10 5-29 8Z', gold),
    s.ball(0, 1, 5, red),
  ],
  robe(tint): [
    svg.mirrored([s.part('M-10-34Q-24-32-30-22L-43 2Q-38 18-24 18L-14-8Z', tint), s.part('M-43 2Q-38 18-24 18L-22 12Q-34 11-40-3Z', palette.paper)]),
    s.part('M-10-35H10L18-28L14 0Q20 20 26 38Q0 44-26 38Q-20 20-14 0L-18-28Z', tint),
    s.flat('M-9-36H9L0-20Z', tint.dark),
    s.part('M-12-34L-7-38L4-21L0-16Z', palette.paper),
    s.part('M12-34L7-38L-12-6L-7-3Z', palette.paper),
    s.crease('M-8 8L-13 38M9 8L14 38'),
    svg.line('M-23 35Q0 41 23 35', gold.light, 2),
    s.part('M-2 4L-6 28L0 25L6 30L4 4Z', red),
    s.box(-16, -5, 32, 9, gold),
    s.ball(0, -0.5, 4.5, palette.jade),
  ],
  trousers(tint): [
    s.part('M-19-30H19Q34 6 27 26H9L0-4L-9 26H-27Q-34 6-19-30Z', tint),
    svg.mirrored([s.part('M-26 25H-9L-11 40H-24Z', palette.paper), s.crease('M-25 29l15 3M-24 35l13 2M-14-16Q-22 4-19 20')]),
    svg.mirrored(s.part('M-20-28H-3L-7-6L-27-10Z', { light: tint.base, base: tint.dark, dark: tint.dark })),
    svg.mirrored(svg.line('M-24-12L-9-9', gold.base, 2)),
    s.box(-22, -37, 44, 11, gold),
    s.cord('M0-30Q-5-20-3-12M0-30Q6-22 6-15', red.base),
    s.ball(0, -31, 5, red),
  ],
  boots(tint): [svg.at(15, -2, boot(tint), 0.92), svg.at(-7, 11, boot(tint))],
  spear(tint): svg.turned(45, [
    s.box(-2.8, -14, 5.6, 66, palette.wood),
    s.part('M-3 48H3L0 58Z', gold),
    s.box(-3.6, 22, 7.2, 16, tint),
    s.crease('M-3 26h6M-3 30h6M-3 34h6'),
    s.part('M-4-18Q-16-10-11 8L-5 0L-1 13L4 2L14 10Q17-10 4-18Z', tint),
    s.part('M0-59Q4-42 10-32L3-21H-3L-10-32Q-4-42 0-59Z', palette.steel),
    svg.path('M0-57Q4-42 9-32L3-22H0Z', tint.dark, svg.opacity(0.45)),
    s.box(-6.5, -23, 13, 7, gold, 3),
  ]),
  sabre(tint): svg.turned(42, [
    s.part('M-6 20Q-4-14-12-40L-7-43L-6-57Q18-34 8 20Z', palette.steel),
    svg.path('M-5 20Q-3-14-11-40L-6-42Q5-14 1 20Z', tint.base, svg.opacity(0.75)),
    s.shine('M0-46Q10-28 7 4', 1.4),
    s.box(-3, 24, 8, 20, tint),
    s.crease('M-3 28l8 3M-3 33l8 3M-3 38l8 3'),
    s.box(-13, 18, 28, 7, gold, 3.5),
    svg.ring(1, 49, 5, '#1c120c', 5),
    svg.ring(1, 49, 5, gold.base, 2.8),
    s.part('M6 48Q20 44 24 26Q29 36 24 46Q30 46 33 42Q26 56 6 51Z', tint),
  ]),
  sword(tint): [
    s.cord('M-33 33Q-26 42-16 37', tint.base, 1.6),
    s.tassel(-17, 37, tint, -90),
    svg.turned(45, [
      s.part('M0-58L6.5-45V18H-6.5V-45Z', palette.steel),
      svg.path('M0-56L5.8-45V18H0Z', tint.base, svg.opacity(0.65)),
      s.box(-3.6, 24, 7.2, 20, tint),
      s.crease('M-3 29l6 2M-3 34l6 2M-3 39l6 2'),
      s.part('M0 11Q6 19 16 13Q18 26 0 28Q-18 26-16 13Q-6 19 0 11Z', gold),
      s.ball(0, 21, 3.6, tint),
      s.ball(0, 46, 5, gold),
    ]),
    s.sparkle(24, -28, 10),
  ],
  fan(tint): svg.at(-9, 17, [
    [svg.turned(angle, [
      s.part('M0 0Q-15-30-6-48L0-56L6-48Q15-30 0 0Z', { light: tint.base, base: tint.light, dark: '#ffffff' }),
      svg.path('M-8-42L-5.5-48L0-55L5.5-48L8-42L0-36Z', tint.base),
      s.crease('M0-6V-48', 0.9),
    ]) for angle in [-48, 48, -32, 32, -16, 16, 0]],
    s.box(-3.2, 0, 6.4, 26, palette.wood),
    s.part('M0 6Q-14 2-16-12Q-7-10 0-19Q7-10 16-12Q14 2 0 6Z', gold),
    s.ball(0, -6, 5, tint),
    s.ball(0, 26, 3.8, gold),
  ], 0.98, 28),
  necklace(tint): [
    s.cord('M-14-36Q-38-30-28-6Q-20 10 0 14Q20 10 28-6Q38-30 14-36Q0-39-14-36', gold.base, 1.8),
    svg.mirrored([s.ball(p[0], p[1], p[2], p[3]) for p in [[-27, -28, 3.4, gold], [-31, -18, 4.4, tint], [-28, -7, 4, gold], [-21, 2, 5.4, tint], [-12, 9, 4.4, gold]]]),
    s.part('M0 8Q20 16 16 28Q12 38 0 44Q-12 38-16 28Q-20 16 0 8Z', gold),
    s.ball(0, 25, 10.5, tint),
  ],
  ring(tint): svg.turned(18, [
    svg.path('M-27 13a27 27 0 1 0 54 0a27 27 0 1 0-54 0M-19 14a19 19 0 1 0 38 0a19 19 0 1 0-38 0', svg.diagonal([gold.light, gold.base, gold.dark, gold.base]), s.edge + ' fill-rule="evenodd"'),
    s.part('M-22-18Q-18-4 0-3Q18-4 22-18L12-14H-12Z', gold),
    s.part('M-10-38H10L19-26L10-10H-10L-19-26Z', tint),
    svg.path('M-6-32H6L10-26L5-17H-5L-10-26Z', tint.light, svg.opacity(0.7)),
    s.crease('M-10-38l4 6M10-38l-4 6M-19-26h9M19-26h-9M-10-10l5-7M10-10l-5-7', 1),
    s.shine('M-23 8Q-24 22-15 30'),
    s.sparkle(-10, -34, 9),
  ]),
  pendant(tint): [
    s.cord('M0-28C-14-46 14-46 0-28M0 14V24', red.base, 2.2),
    svg.path('M-26-5a26 26 0 1 0 52 0a26 26 0 1 0-52 0M-7-5a7 7 0 1 0 14 0a7 7 0 1 0-14 0', svg.diagonal([tint.light, tint.base, tint.dark]), s.edge + ' fill-rule="evenodd"'),
    svg.at(0, -5, svg.around(6, svg.line('M-6-13c-2-9 10-10 10-4c0 3-4 3-4 1', tint.light, 1.5))),
    s.shine('M-22-10Q-19-24-7-27'),
    s.cord('M0-32V-12M0 2V24', red.base, 2.2),
    s.ball(0, -32, 3.6, gold),
    s.tassel(0, 23, red),
  ],
}
