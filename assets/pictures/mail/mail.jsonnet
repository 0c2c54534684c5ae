// A mail's attachment. Both pictures fill their rectangles, since a rectangle covers them once it is taken.
local goods = import 'pictures/icons/goods.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local tile(width, height, material) = svg.rect(1, 1, width - 2, height - 2, ornaments.draw.enamel(material), 4, svg.stroke(palette.gold.base, 2));

{ 'xj_fj.png': svg.picture(76, 76, [tile(76, 76, palette.lacquer), svg.at(38, 38, goods.pouch(palette.tints.red), 0.76)]) }
+ ornaments.withPressed('fjjm_sqfj', palette.vermilion, function(shade) svg.picture(140, 54, [
  tile(140, 54, shade),
  svg.text(70, 27, '收取附件', 25, palette.cream),
]))
