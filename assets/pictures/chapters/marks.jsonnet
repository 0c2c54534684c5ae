// The frames, stamps and cards of the chapter and stage screens.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local gilt = svg.diagonal(['#fff0b8', '#d9a544', '#f6dc8c', '#a8762a']);
local outline(inset, width, height, radius, colour, weight) =
  svg.rect(inset, inset, width - 2 * inset, height - 2 * inset, 'none', radius, svg.stroke(colour, weight));
local chosen(width, height, radius) = svg.picture(width, height, svg.glowing('#ffb42c', 3, outline(3, width, height, radius, '#ffe9a0', 4)));

local state(words, material) = svg.picture(130, 70, svg.at(65, 35, svg.shadowed([
  svg.rect(-54, -20, 108, 40, material.base, 5),
  svg.rect(-50, -16, 100, 32, 'none', 3, svg.stroke('#fbeecb', 1.5)),
  svg.text(0, 0, words, 26, '#fff6dc'),
]), turn=-10));

local cardBack = svg.picture(210, 330, [
  svg.rect(1, 1, 208, 328, gilt, 14),
  svg.rect(5, 5, 200, 320, svg.radial(['#b83a26', '#5c140e'], radius=0.75), 11),
  outline(13, 210, 330, 7, '#e0b45c', 1.5),
  svg.inCorners(210, 330, svg.line('M21 56V21H56M29 46V29H46V39H38', '#e0b45c', 2.5)),
  svg.at(105, 140, [
    svg.faded(0.55, svg.around(16, svg.path('M0-82Q12-68 0-56Q-12-68 0-82', '#e0b45c'))),
    svg.shadowed(svg.circle(0, 0, 54, gilt)),
    svg.circle(0, 0, 49, svg.radial(['#4a2416', '#1e100a'])),
    svg.text(0, 0, '赏', 62, gilt),
  ]),
]);

{
  'fb_wz.png': ornaments.plaque(420, 68, '江湖历练'),
  'fb_jy_wz.png': ornaments.plaque(420, 68, '精英闯荡', palette.plum),
  'fb_zz.png': chosen(198, 66, 8),
  'fb_fbk.png': svg.picture(185, 217, [
    svg.rect(0, 0, 185, 217, svg.down(['#4a2e1c', '#3a2114', '#1e100a']), 4),
    outline(1, 185, 217, 4, '#9a763c', 1.5),
  ]),
  'fb_fbk_zz.png': chosen(185, 217, 4),
  'fb_ytg.png': state('已通关', palette.jade),
  'fb_jxz.png': state('进行中', palette.vermilion),
  'fb_wkq.png': state('未开启', palette.slate),
  'stage_card_back.png': cardBack,
  'stage_card_free.png': ornaments.caption('免费翻开', 28),
}
+ { ['zdfpjm_VIP%d.png' % level]: ornaments.caption('VIP%d 可翻' % level, 28) for level in [1, 2, 4, 5, 7, 8] }
