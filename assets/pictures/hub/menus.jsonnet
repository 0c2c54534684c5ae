// The hub's round buttons.
local equipment = import 'pictures/icons/equipment.libsonnet';
local goods = import 'pictures/icons/goods.libsonnet';
local materials = import 'pictures/icons/materials.libsonnet';
local s = import 'pictures/icons/style.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local tints = palette.tints;
local icons = equipment + goods + materials;

local paw = [
  s.part('M0-4C12-4 14 8 22 14C32 24 22 36 12 33Q0 28-12 33C-22 36-32 24-22 14C-14 8-12-4 0-4Z', tints.orange),
  svg.mirrored([
    svg.at(12, -22, s.part('M0-15C10-10 12 13 0 13C-12 13-10-10 0-15Z', tints.orange), turn=10),
    svg.at(31, -4, s.part('M0-13C9-9 10 11 0 11C-10 11-9-9 0-13Z', tints.orange), turn=32),
  ]),
];

local taiji = [
  svg.circle(0, 0, 36, palette.cream, svg.stroke(palette.gold.base, 3)),
  svg.path('M0-35A35 35 0 0 1 0 35A17.5 17.5 0 0 1 0 0A17.5 17.5 0 0 0 0-35Z', palette.azure.dark),
  svg.circle(0, -17.5, 5.5, palette.azure.dark),
  svg.circle(0, 17.5, 5.5, palette.cream),
];

local flag(material, turn) = svg.at(0, 26, [
  s.part('M0-62Q20-58 34-44Q24-44 26-36Q14-38 0-30Z', material),
  s.cord('M0 14V-64', palette.gold.base),
  s.ball(0, -66, 3.5, palette.gold),
], turn=turn);
local flags = [svg.scaled(-1, 1, flag(tints.blue, 22)), flag(tints.red, 22)];

local house = [
  s.box(-26, -4, 52, 36, palette.paper),
  s.box(-9, 6, 18, 26, palette.vermilion),
  s.crease('M0 6V32'),
  s.box(-33, 30, 66, 7, palette.steel),
  s.part('M-44-8Q-26-10-20-30H20Q26-10 44-8Q40 2 30 1H-30Q-40 2-44-8Z', palette.jade),
  s.cord('M-26-35Q-22-30-18-30H18Q22-30 26-35', palette.gold.base),
];

local letter = svg.turned(-10, [
  s.box(-24, -36, 48, 72, palette.paper),
  svg.rect(-10, -28, 20, 56, 'none', 1, svg.stroke(palette.vermilion.base, 2.5)),
  svg.text(0, -11, '书', 17, palette.ink),
  svg.text(0, 10, '信', 17, palette.ink),
]);

local horizon = [
  svg.circle(17, -22, 14, ornaments.draw.goldLeaf),
  s.part('M4 26L22-6Q26-12 30-5L46 22Q28 32 4 26Z', tints.blue),
  s.part('M-46 22L-30-4Q-27-8-24-2L-13-30Q-9-37-5-29L22 28Q-14 36-46 22Z', palette.jade),
  s.shine('M-12-26L-18-6M-29 0L-36 14'),
  svg.at(-8, 28, ornaments.draw.cloud(palette.cream, '#6c3a12'), 0.6),
];

local crossedSwords = svg.mirrored(icons.sword(tints.red));
local glyph(character) = ornaments.draw.lettering(0, 0, character, 64);

local note = [svg.line('M-6 14V-20L18-25V8', palette.cream, 5), svg.ellipse(-13, 15, 9, 7, palette.cream), svg.ellipse(11, 9, 9, 7, palette.cream)];
local struckOut = [svg.line('M-24-24L24 24', palette.ink, 10), svg.line('M-24-24L24 24', palette.vermilion.light, 5)];

local menu(name, emblem, caption, material=palette.lacquer, size=80) =
  ornaments.medallion(name, svg.at(0, 0, emblem, 0.76), caption, size, material);

menu('zjm_role', icons.robe(tints.white), '角色')
+ menu('zjm_bag', icons.pouch(tints.orange), '背包')
+ menu('zjm_beasts', paw, '神兽')
+ menu('zjm_tao', taiji, '阅历')
+ menu('zjm_skills', icons.book(tints.blue), '武功')
+ menu('zjm_partners', icons.wine(tints.green), '门客')
+ menu('zjm_formation', flags, '结阵')
+ menu('zjm_world', horizon, '江湖', palette.vermilion, 124)
+ menu('zjm_elite', crossedSwords, '闯荡', palette.azure)
+ menu('zjm_house', house, '宅院', palette.azure)
+ menu('zjm_activities', icons.token(tints.gold), '武林', palette.jade, 76)
+ menu('zjm_recharge', icons.ingot(tints.gold), '充值', palette.jade, 76)
+ menu('zjm_mail', letter, '信件', palette.jade, 76)
+ menu('zjm_festival', icons.helmet(tints.gold), '挑战', palette.vermilion, 76)
+ menu('zjm_endless', icons.spear(tints.gold), '无尽', palette.plum, 76)
+ menu('zjm_returns', icons.chest(tints.red), '返利', palette.amber, 76)
+ menu('zjm_sparring', glyph('擂'), '演武场', palette.amber, 84)
+ menu('zjm_library', icons.scroll(tints.red), '藏经阁', palette.amber, 84)
+ ornaments.round('zjm_yy', note, 52, palette.jade)
+ ornaments.round('zjm_yygb', [note, struckOut], 52, palette.slate)
