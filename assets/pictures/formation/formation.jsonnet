// The formation's ground, its drop mark and the button that switches between the lists.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local gold = palette.gold;
local trigram(i) = svg.turned(45 * i, svg.times(3, function(line)
  local y = '' + (-222 - 16 * line), broken = std.floor(i / std.pow(2, line)) % 2 == 1;
  svg.line(if broken then 'M-40 ' + y + 'h30m20 0h30' else 'M-40 ' + y + 'h80', gold.base, 8)));

{
  'bzjm_zhen.png': svg.picture(620, 230, svg.at(310, 115, svg.scaled(1, 0.36, [
    svg.circle(0, 0, 304, svg.radial([[0, palette.jade.base, 0.5], [1, palette.ink, 0.6]])),
    svg.faded(0.6, [
      svg.ring(0, 0, 300, gold.base, 5),
      svg.ring(0, 0, 282, gold.base, 2),
      svg.ring(0, 0, 196, gold.base, 3),
      svg.times(8, trigram),
      svg.ring(0, 0, 110, gold.light, 3),
      svg.path('M0-110A110 110 0 0 1 0 110A55 55 0 0 1 0 0A55 55 0 0 0 0-110Z', gold.light),
      svg.circle(0, -55, 16, gold.light),
      svg.circle(0, 55, 16, palette.ink),
    ]),
  ]))),
  'mx_rwk.png': svg.picture(184, 270, [
    svg.rect(12, 0, 160, 244, svg.down([[0, gold.light, 0], [1, gold.light, 0.55]])),
    svg.ellipse(92, 244, 90, 25, svg.halo(gold.light)),
    svg.ellipse(92, 244, 80, 20, 'none', svg.stroke(gold.light, 3)),
  ]),
  'bzjm_mfz.png': ornaments.stamp(190, 56, '阵法未激活'),
}
+ ornaments.medallion('bzjm_xszh', '兽', '换神兽', 92, palette.jade)
+ ornaments.medallion('bzjm_sxzh', '侠', '换门客', 92, palette.vermilion)
