// The hub. Figures join the root with a z of up to 720, between the town and the controls.
local ui = import 'layouts/theme.libsonnet';

local menu(name, picture, x, y, size=80, children=[], options={}) =
  ui.pictureButton(name, picture, x, y, { width: size, height: std.ceil(size * 1.25) } + options, children);

local badge(name, labelName, x, y, options={}) = [
  ui.picture(name, 'zjm_letternumber.png', x, y, { width: 32, height: 32 } + options),
  ui.text(labelName, '', x, y, 19, ui.colors.white, options={ maxWidth: 26 } + options),
];

local counter(name, labelName, x, y) = [
  ui.picture(name, 'ui_shade.png', x, y, { width: 60, height: 26, slice: 10 }),
  ui.text(labelName, '', x, y, 18, ui.colors.gold, options={ maxWidth: 52 }),
];

local rolePanel = [
  ui.picture('', 'zjm_role_plate.png', 262, 646),
  ui.text('Label_roleName', '', 156, 675, 27, align='left', options={ maxWidth: 180 }),
  ui.pictureButton('ButtonVip', 'zjm_vip', 384, 675),
  ui.caption('', '战力', 156, 638, 21),
  ui.text('zdl', '', 206, 638, 26, align='left', options={ maxWidth: 104 }),
  ui.text('tlzl', '名望', 318, 638, 19, align='left'),
  ui.text('zjm_xingdongli', '', 362, 638, 19, align='left', options={ maxWidth: 62 }),
  ui.bar('zjm_jyt', 282, 611, 256, 20, textName='Label_Nowexperience'),
  ui.icon('zjm_icontx', '', 80, 644, 92),
  ui.picture('', 'zjm_role_ring.png', 80, 644),
  ui.picture('', 'zjm_level.png', 126, 595),
  ui.text('Label_rolelv', '', 126, 595, 22, options={ maxWidth: 32 }),
  ui.money('zjm_silver', 'silver', 470, 675, 150),
  ui.money('zjm_gold', 'gold', 470, 631, 150),
];

local taskPanel = [
  ui.button('zjm_npcPanel', '', 80, 484, options={ picture: '', pressed: '', disabled: '', width: 112, height: 120 }, children=[
    ui.with(ui.glow(0, 6, 190), { name: 'npc_zz', visible: false }),
    ui.icon('npcIcon', '', 0, 6, 72),
    ui.picture('', 'zjm_task_ring.png', 0, 6),
    ui.ribbon('', '主线任务', 0, -52, 132, 21, red=true),
  ]),
  ui.picture('rw_gth', 'rw_gth.png', 124, 522, { scale: 0.85 }),
];

// The server's festival buttons carry this row on to the left.
local topRow = [
  menu('zjm_wl', 'zjm_activities', 974, 655, 76, badge('', 'Label_wulinnumber', 27, 36)),
  menu('zjm_cz', 'zjm_recharge', 1062, 655, 76),
  menu('Button_message', 'zjm_mail', 1150, 655, 76, badge('ImageView_mails', 'Label_mails', 27, 36, { visible: false })),
  ui.pictureButton('Button_Music', 'zjm_yy', 1234, 666),
];

// The chat's ticker takes x 440 to 924.
local bottomRow = [
  menu('zjm_zj', 'zjm_role', 52, 58),
  menu('zjm_bg', 'zjm_bag', 136, 58),
  menu('zjm_ys', 'zjm_beasts', 220, 58),
  menu('Button_yueli', 'zjm_tao', 304, 58, children=[ui.picture('ImageView_yuelishengji', 'zjm_raise.png', 27, 38)]),
  menu('Button_wugong', 'zjm_skills', 388, 58),
  menu('zjm_xl', 'zjm_partners', 984, 58),
  menu('zjm_bz', 'zjm_formation', 1076, 58),
  menu('zjm_ysjbj', 'zjm_world', 1202, 82, 124, counter('', 'Label_dituNumber', 38, 66)),
];

local rightColumn = [
  menu('zjm_cd', 'zjm_elite', 1224, 228),
  counter('ImageView_chuangdangRound', 'Label_chuangdangNumber', 1246, 274),
  menu('zjm_zy', 'zjm_house', 1224, 346),
];

// These two lead nowhere, and so stay out of sight.
local unused = ui.hidden([ui.round('zjm_xshd', '活动', 1224, 560), ui.round('zjm_sz', '设置', 1224, 470)]);

ui.bare([
  ui.picture('background', 'town_1.jpg', 640, 360, { width: 1280, height: 720 }),
  ui.group('zjm_Panel', 0, 0, 1280, 720, options={ z: 1 }),
  ui.picture('', 'zjm_foot.png', 640, 50, { width: 1280, height: 100, z: 2 }),
  ui.group('', 0, 0, 1280, 720, [rolePanel, taskPanel, topRow, bottomRow, rightColumn, unused], { z: 721 }),
])
