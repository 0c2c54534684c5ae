// The marks of the buffs on a fighter, iconbuff_01.png onwards.
local signs = (import 'emblems.libsonnet').signs;
local tints = (import 'pictures/lib/palette.libsonnet').tints;
local svg = import 'pictures/lib/svg.libsonnet';

local arrow(colour, turn) = svg.at(28, 27, svg.path('M0-8L7 0H3V7H-3V0H-7Z', colour, svg.stroke('#140c08', 1.3)), turn=turn);
local up = arrow('#7dff6a', 0);
local down = arrow('#ff5040', 180);

local skull(tint) = [
  svg.path('M0-32C34-32 36 8 17 15V30H-17V15C-36 8-34-32 0-32Z', '#ffffff'),
  svg.mirrored([svg.circle(-12, -4, 8, tint.dark), svg.line('M-6 20V30', tint.dark, 3)]),
];
local spiral(tint) = svg.line('M0 0c8-6 12 10 0 12c-20 0-18-28 2-28c30 2 28 44-4 44c-16 0-28-12-29-28', '#ffffff', 6);

local marks = [
  [signs.thrust, tints.orange, up],
  [signs.shield, tints.blue, up],
  [signs.wind, tints.green, up],
  [signs.slash, tints.red, up],
  [signs.feather, tints.blue, up],
  [signs.heart, tints.green, null],
  [signs.thrust, tints.purple, down],
  [signs.shield, tints.purple, down],
  [signs.frost, tints.blue, down],
  [skull, tints.purple, null],
  [signs.flame, tints.red, null],
  [spiral, tints.gold, null],
];

local mark(sign, tint, trend) = svg.picture(36, 36, [
  svg.rect(1, 1, 34, 34, svg.radial([tint.base, tint.dark], radius=0.6), 6, svg.stroke(tint.light, 1.4)),
  svg.at(18, 18, sign(tint), 0.4),
  trend,
]);

{ ['iconbuff_%02d.png' % (i + 1)]: mark(marks[i][0], marks[i][1], marks[i][2]) for i in std.range(0, std.length(marks) - 1) }
