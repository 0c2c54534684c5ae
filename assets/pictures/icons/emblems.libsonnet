// The glowing emblems of skills and buffs.
local svg = import 'pictures/lib/svg.libsonnet';

local white = '#ffffff';
local light(tint) = svg.down([white, tint.light]);
local turbine(count, d, tint) = svg.around(count, svg.path(d, light(tint)));

// The bare signs, which the buff marks also use.
local signs = {
  slash(tint): [
    svg.path('M-33 29Q16 20 30-33Q38 28-33 29Z', light(tint)),
    svg.path('M-34 14Q2 6 14-33Q15 16-34 14Z', light(tint)),
    svg.path('M-32-2Q-10-8-2-30Q-2 0-32-2Z', tint.light),
  ],
  thrust(tint): svg.turned(45, [
    svg.path('M0-42L11-12L3-4L2 40H-2L-3-4L-11-12Z', light(tint)),
    svg.mirrored([svg.path('M-9-28Q-24-8-22 20Q-18-6-9-28Z', tint.light), svg.path('M-9 0L-12 34L-13 8Z', tint.light)]),
    svg.line('M0-32V-8', tint.base, 1.6),
  ]),
  palm(tint): [
    svg.line('M-11 4L-15-22M-2 0L-3-29M7 1L9-26M14 7L20-15M-12 19L-26 4', white, 7.5),
    svg.path('M-15 0H17Q20 20 10 30H-8Q-18 20-15 0Z', light(tint)),
    svg.line('M1 14c3-2 4 4 0 5c-8 0-7-12 1-11c5 0 8 4 8 8', tint.base, 2),
  ],
  flame(tint): [
    svg.path('M2-38Q0-22 12-12Q18-16 17-24Q32-4 26 14Q20 32 0 32Q-22 32-26 12Q-28-2-19-14Q-18-4-12-2Q-16-24 2-38Z', light(tint)),
    svg.path('M1-6Q2 6 11 13Q15 28 0 29Q-15 27-11 13L-6 17Q-8 3 1-6Z', tint.base),
  ],
  frost(tint): [svg.around(6, svg.line('M0-8V-34M-8-28L0-20L8-28M0-11L9.5-5.5', white, 3.2)), svg.circle(0, 0, 4, tint.light)],
  thunder(tint): [
    svg.path('M2-37H19L6-10H23L-13 39L-3 5H-20Z', light(tint)),
    svg.line('M-16-26L-25-16L-20-13L-30-3M27 4L19 14L25 17L15 28', tint.light, 2),
  ],
  wind(tint): [turbine(4, 'M-2-4C-14-14-8-36 18-32C2-28-4-16 4-5Z', tint), svg.around(4, svg.line('M12-13Q14-24 27-22', tint.light, 1.8))],
  lotus(tint): svg.at(0, 19, [
    [svg.turned(angle, svg.path('M0 0Q-17-20 0-42Q17-20 0 0Z', light(tint), svg.stroke(tint.base, 1.5) + if std.abs(angle) > 60 then ' transform="scale(.85)"' else '')) for angle in [-76, 76, -38, 38, 0]],
    svg.line('M-20 8Q0 14 20 8', tint.light, 2.4),
  ]),
  shield(tint): [
    svg.path('M0-33Q12-24 27-24Q30 18 0 35Q-30 18-27-24Q-12-24 0-33Z', light(tint)),
    svg.path('M0-25Q10-19 21-18Q22 13 0 27Q-22 13-21-18Q-10-19 0-25Z', svg.down([tint.base, tint.dark])),
    svg.path('M0-17L4-4L14 0L4 4L0 19L-4 4L-14 0L-4-4Z', white),
  ],
  heart(tint): [
    svg.path('M0 31C-46 0-24-38 0-15C24-38 46 0 0 31Z', light(tint)),
    svg.line('M-20 1H-9L-4-8L3 13L8 1H20', tint.base, 3),
  ],
  eye(tint): [
    svg.path('M-36 2Q0-32 36 2Q0 32-36 2Z', light(tint)),
    svg.circle(0, 1, 13.5, svg.radial([tint.base, tint.dark])),
    svg.ellipse(0, 1, 3.6, 9, '#140c10'),
    svg.circle(-5, -4, 3, white),
    svg.line('M0-22V-33M-15-18l-5-9M15-18l5-9M0 24v7', tint.light, 2.6),
  ],
  feather(tint): svg.turned(38, [
    svg.path('M0-40Q20-22 14 0L7 3L13 6Q10 18 0 24Q-14 14-14-4L-8-5L-14-11Q-12-28 0-40Z', light(tint)),
    svg.line('M0-28V24M0-12l8-9M0 0l9-9M0-14l-7-8M0 12l-8-9', tint.base, 1.5),
    svg.line('M0 22Q0 32-3 38', white, 2.6),
  ]),
  taiji(tint): [
    svg.around(8, svg.line('M-6-31H6M-7-35.5H7', tint.light, 2)),
    svg.circle(0, 0, 25, tint.dark, svg.stroke(white, 1.8)),
    svg.path('M0-25A25 25 0 0 0 0 25A12.5 12.5 0 0 0 0 0A12.5 12.5 0 0 1 0-25Z', white),
    svg.circle(0, -12.5, 4, white),
    svg.circle(0, 12.5, 4, tint.dark),
  ],
};

local emblem(sign) = function(tint) [
  svg.circle(0, 0, 44, svg.radial([[0, tint.base], [0.6, tint.dark], [1, svg.darker(tint.dark, 0.65)]]), svg.stroke(tint.base, 1.6)),
  svg.ring(0, 0, 40.5, tint.light, 0.8, svg.opacity(0.5) + ' stroke-dasharray="14 4 1 4"'),
  svg.glowing(tint.light, 3.5, sign(tint), 0.9),
];

{ signs:: signs } + { [name]: emblem(signs[name]) for name in std.objectFields(signs) }
