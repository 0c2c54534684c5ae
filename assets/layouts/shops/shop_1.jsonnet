// An NPC's shop or the black market. The screen builds the grid and the two pop-ups in "Panel".
local ui = import 'layouts/theme.libsonnet';

// The right half is the shop itself. Its keeper steps aside for the card on which a pop-up stands.
local keeper(y, size) = ui.icon('', 'full_npc_merchant.png', 958, y, size);
local counter = ui.picture('', 'shop_counter.png', 958, 119);
local greeting(x, words) = ui.ribbon('', words, x, 64, 400, 24, red=true);
local card(bottom) = [
  ui.frame('', 654, bottom, 608, 702 - bottom),
  ui.divider(940, 640, 500),
  ui.glow(752, 556, 200),
];
local scene(name, children) = ui.group(name, 0, 0, 1280, 720, children);

local room = [
  ui.frame('', 642, 4, 632, 708),
  ui.picture('', 'shop_room.jpg', 958, 358),
  scene('PanelKeeper', [keeper(290, 480), counter, greeting(958, '货真价实，少侠随意挑选')]),
  ui.hidden([
    scene('PanelItemGround', [counter, greeting(872, '少侠好眼力，这可是上等货'), card(212), ui.inset('', 678, 288, 560, 164), ui.icon('', 'role_emblem.png', 1160, 556, 130)]),
    scene('PanelEquipGround', [keeper(228, 310), counter, card(380)]),
  ]),
];

// Lies over the two rows of the grid that the market's twelve goods leave free.
local market = ui.inset('PanelMarket', 42, 40, 570, 222, [
  ui.glow(104, 111, 210),
  ui.icon('', 'full_npc_peddler.png', 104, 112, 206),
  ui.text('Label_sxdj', '距离换货', 216, 172, 26, align='left'),
  ui.text('Label_djsxsj', '', 340, 172, 28, align='left'),
  ui.caption('', '奇货来去不定，售完即止', 216, 124),
  ui.caption('Label_yinliangValue_huafei', '花费', 216, 56, 24),
  ui.picture('ImageView_huangjin', 'zjm_hj.png', 294, 56),
  ui.text('Label_huangjinValue', '20', 318, 56, 26, ui.colors.gold, 'left'),
  ui.button('Button_sx', '立即刷新', 462, 56, 'amber'),
], { z: 1 });

ui.bare([
  ui.frame('', 14, 4, 624, 640),
  room,
  ui.picture('ImageViewCaption', '', 180, 680),
  ui.shade('', 362, 656, 268, 46),
  ui.row(247, 32, 40, [ui.icon('ImageViewPage' + page, 'bag_dot.png', size=32) for page in std.range(1, 5)]),
  ui.icon('ImageViewSelect', 'bag_dot_lit.png', 247, 32, 32),
  ui.group('Panel', 0, 0, 1280, 720, [
    ui.icon('ImageView_yinliang', 'icon_ingot_white.png', 470, 679, 40),
    ui.text('Label_yinliangValue', '', 498, 679, 26, ui.colors.gold, 'left', { maxWidth: 122 }),
  ]),
  ui.hidden(market),
  ui.close(),
], 'bg_hall.jpg')
