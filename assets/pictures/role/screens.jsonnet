// The ornaments of the bag, the role screen and the Tao heart.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;

local taiji(light, dark) = [
  svg.circle(0, 0, 50, dark),
  svg.path('M0-50A50 50 0 0 1 0 50A25 25 0 0 1 0 0A25 25 0 0 0 0-50Z', light),
  svg.circle(0, -25, 7, light),
  svg.circle(0, 25, 7, dark),
  svg.ring(0, 0, 50, light, 1.5),
];

// The eight trigrams between two rings, of radius 100.
local trigrams(paint) = [
  svg.ring(0, 0, 99, paint, 1),
  svg.ring(0, 0, 72, paint, 0.6),
  svg.times(8, function(i) svg.turned(45 * i + 22.5, svg.times(3, function(bar)
    local y = -80 - 6 * bar;
    svg.line(svg.d(['M-13', y, if std.floor(i / std.pow(2, bar)) % 2 == 0 then 'h26' else 'h10m6 0h10']), paint, 2.6)))),
];

// Sits cross-legged about the origin, 300 high.
local sage(paint) = [
  svg.mirrored(svg.path(
    'M-1-78H12q2 14 16 18q30 6 40 26q10 30 18 70q6 20 22 34q34 14 34 42q-2 26-50 30q-50 6-93 2Z',
    paint
  )),
  svg.ellipse(0, -102, 25, 31, paint),
  svg.circle(0, -141, 12, paint),
  svg.line('M-24-144L24-138', paint, 3),
];
local robe = [
  svg.line('M-16-68L14-12M18-66L0-38M-40 34H40', gold.base, 2),
  svg.mirrored(svg.line('M50-20q0 50-8 56q-10 24-42 34M104 72q-40 26-104 22M120 122q-60-22-120 4', gold.base, 2)),
];
local meditation(radius) = [
  svg.circle(0, 0, radius, svg.halo('#5fd0b0', 0.5)),
  svg.faded(0.55, svg.at(0, 0, trigrams(gold.base), radius / 101)),
  svg.glowing('#9ff0d0', 7, sage('#10201f')),
  svg.faded(0.6, robe),
  svg.circle(0, 52, 44, svg.halo('#ffd873', 0.9)),
  svg.at(0, 52, taiji(gold.light, palette.ink), 0.34),
];

{
  'bag_dot.png': svg.picture(40, 40, [draw.lozenge(20, 20, 11, palette.bronze.base), draw.lozenge(20, 20, 7, palette.ink)]),
  'bag_dot_lit.png': svg.picture(40, 40, [svg.circle(20, 20, 20, svg.halo('#ffc23a', 0.7)), draw.lozenge(20, 20, 12)]),
  'role_tab_mark.png': svg.picture(120, 14, [svg.rect(6, 6, 108, 2, gold.light), draw.lozenge(60, 7, 7)]),
  'role_emblem.png': svg.picture(200, 200, svg.faded(0.16, svg.at(100, 100, [trigrams(gold.base), taiji(gold.base, palette.ink)], 0.98))),
  'role_meditation.png': svg.picture(460, 460, svg.at(230, 230, meditation(228))),
  'meridian_point.png': svg.picture(96, 96, draw.disc(48, 48, 44, palette.jade)),
  'meridian_mark.png': svg.picture(124, 124, svg.glowing('#ffc23a', 4, svg.ring(62, 62, 49, '#fff2b8', 4))),
  'tao_attained.png': ornaments.stamp(150, 72, '已参悟'),
}
