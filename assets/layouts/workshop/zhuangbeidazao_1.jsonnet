local ui = import 'layouts/theme.libsonnet';
local bench = import 'layouts/workshop/bench.libsonnet';

local parts = [
  ['tou', 'helmet', '头盔'],
  ['yifu', 'robe', '衣服'],
  ['kuzi', 'trousers', '裤子'],
  ['xuezi', 'boots', '鞋子'],
  ['jian', 'sword', '武器'],
  ['xianglian', 'necklace', '项链'],
  ['jiezhi', 'ring', '戒指'],
  ['yupei', 'pendant', '玉佩'],
];

local part(name, shape, caption) = [
  ui.icon('', 'xzbk.png', size=96),
  ui.icon('ImageView_' + name, 'icon_%s_orange.png' % shape, size=84),
  ui.caption('', caption, 0, -64, 22, 'centre'),
];

local material(n, x) = [
  bench.place('ImageView_clzb_' + n, x, 330),
  ui.text('Labelcailiao_' + n, '', x, 252, 24),
  ui.stat('Labelshuliang' + n, '拥有', x - 46, 218, 56),
];

local manufacture = bench.page('Paneltaozjhuangdazao', '套装等级', 'Paneldengjitaozhuang', '上滑还有更高等级', listWidth=188, listHeight=486, children=[
  ui.centredRow(796, 562, 106, [part(p[0], p[1], p[2]) for p in parts]),
  ui.highlight('ImageView_xuanzek', width=104, height=104),
  ui.divider(796, 470, 840),
  material(1, 490),
  material(2, 1102),
  ui.picture('', 'ui_right.png', 610, 330, { scale: 0.7 }),
  ui.picture('', 'ui_left.png', 982, 330, { scale: 0.7 }),
  bench.anvil('ImageView_suiji', 796, 330),
  ui.text('', '？', 806, 330, 64, ui.colors.faint),
  ui.text('Labelsuiji', '', 796, 426, 28),
  ui.caption('', '花费', 400, 78),
  ui.money('Label_xiaohaoyl', 'silver', 450, 78),
  ui.button('Buttondazao', '打造', 796, 78, width=200),
  ui.caption('', '拥有', 972, 78),
  ui.money('Label_ylvalue', 'silver', 1022, 78),
]);

local box(n) = [ui.picture('ImageView_xuanzhongk_' + n, 'ui_check.png'), ui.picture('ImageView_xuanzhong_' + n, 'ui_check_mark.png')];

// Stands in for the list of pieces until the screen has filled that.
local emptyRack = [
  ui.picture('ImageView_zzk1', 'ui_inset.png', 174, 340, { width: 241, height: 471, slice: 14 }),
  ui.grid(116, 513, 2, 115, 115, [bench.place('ImageView_' + cell, 0, 0) for cell in std.range(1, 8)]),
  ui.highlight('ImageView_zb_zz', 116, 513),
];

local jobChange = bench.page('Panel_zhuangbeizhuanzhi', '背包装备', 'Panel_zbzz_buweikuang', '点选要转职的装备', [
  emptyRack,
  ui.heading('', '装备转职', 796, 598, 400),
  bench.anvil('ImageView_zhuangbkk', 570, 410),
  ui.text('Label_itemname', '', 570, 520, 30),
  ui.inset('', 780, 222, 424, 324),
  ui.caption('', '转职花费', 992, 510, 24, 'centre'),
  ui.column(826, 446, 80, [
    [box(1), ui.icon('', 'icon_ingot_gold.png', 52, 0, 44), ui.text('', '100　优先转为本职业', 84, 0, 24, align='left')],
    [box(2), ui.icon('ImageView_yl', 'icon_ingot_white.png', 52, 0, 44), ui.text('Label_yl', '10万　职业随机', 84, 0, 24, align='left')],
    [box(3), ui.text('', '红色装备（仅限黄金）', 34, 0, 24, ui.colors.bad, 'left')],
  ]),
  ui.divider(796, 190, 780),
  ui.caption('', '头盔、衣服、裤子与武器可以转职；宝石与加固保留，附加属性重新生成', 796, 152, 20, 'centre'),
  ui.money('Label_huangjValue', 'gold', 450, 78),
  ui.button('Button_zhuanzhi', '转职', 796, 78, width=200),
  ui.money('Label_yinliangValue', 'silver', 972, 78),
]);

ui.screen('铁匠铺', backdrop='bg_forge.jpg', children=[
  bench.strip([manufacture, jobChange]),
  ui.tabs([['Buttontaozhuangdazao', '套装打造'], ['Buttonzhuangbeizhuanzhi', '装备转职']]),
])
