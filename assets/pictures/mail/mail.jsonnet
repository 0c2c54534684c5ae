// The mailbox.
local goods = import 'pictures/icons/goods.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

// An attachment and its button fill their rectangles, since a rectangle covers them once it is taken.
local tile(width, height, material) = svg.rect(1, 1, width - 2, height - 2, ornaments.draw.enamel(material), 4, svg.stroke(palette.gold.base, 2));

// An envelope with the red band that bears the address.
local banner = svg.picture(108, 505, [
  svg.rect(2, 2, 104, 501, svg.across([palette.paper.dark, palette.paper.light, palette.paper.dark]), 6, svg.stroke(palette.wood.dark, 2)),
  svg.rect(20, 34, 68, 340, ornaments.draw.enamel(palette.vermilion), 3, svg.stroke(palette.gold.dark, 2)),
  svg.times(4, function(i) ornaments.draw.lettering(54, 87 + 78 * i, '鸿雁传书'[i], 48)),
  ornaments.draw.seal(54, 438, 52, '信'),
]);

{
  'mail_banner.png': banner,
  'xj_fj.png': svg.picture(76, 76, [tile(76, 76, palette.lacquer), svg.at(38, 38, goods.pouch(palette.tints.red), 0.76)]),
}
+ ornaments.withPressed('fjjm_sqfj', palette.vermilion, function(shade) svg.picture(140, 54, [
  tile(140, 54, shade),
  svg.text(70, 27, '收取附件', 25, palette.cream),
]))
