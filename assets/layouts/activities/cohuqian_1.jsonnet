local ui = import 'layouts/theme.libsonnet';

// The sticks fly across the window, so they and the prize are placed in its coordinates.
local stick(n, key, picture, hint) = [
  ui.shade('', -48, -220, 96, 440),
  ui.paragraph('', hint, 0, 0, 40, 200, 30, ui.colors.caption, { align: 'centre', verticalAlign: 'centre' }),
  ui.hidden([
    ui.picture('ImageView_g' + n, picture, options={ z: 1 }),
    ui.picture('ImageView_' + key + '_k', 'ui_inset.png', 0, -24, { width: 64, height: 274, slice: 14, z: 1 }),
    ui.paragraph('Label_' + key, '', 0, -24, 36, 262, 30, options={ align: 'centre', verticalAlign: 'centre', z: 1 }),
  ]),
];

ui.screen('天命神卦', backdrop='bg_lottery.jpg', children=[
  ui.pedestal(292, 180, 320),
  ui.picture('ImageView_mingqian', 'lottery_pot.png', 292, 382, { z: 2 }),
  ui.row(600, 380, 140, [
    stick(1, 'tian', 'lottery_heaven.png', '一签问天'),
    stick(2, 'di', 'lottery_earth.png', '二签问地'),
    stick(3, 'ren', 'lottery_man.png', '三签问人'),
  ]),
  ui.shade('', 1024, 314, 132, 132, ui.paragraph('', '三签齐聚\n天降福缘', 66, 66, 120, 90, 26, ui.colors.caption, { align: 'centre', verticalAlign: 'centre' })),
  ui.hidden(ui.group('Panel_diaoluo', 0, 0, 1280, 720, [
    ui.picture('ImageView_diaozhui', 'lottery_pendant.png', 1090, 380),
    ui.icon('ImageView_Item', '', 1090, 380),
    ui.picture('ImageView_ItemK', 'zbk07.png', 1090, 380),
  ])),
  ui.frame('', 190, 20, 900, 112, [
    ui.stat('Label_total', '今日免费', 60, 56, 120, color=ui.colors.good, size=26),
    ui.button('Button_yyy', '摇签', 450, 56, width=220, height=68),
    ui.hidden(ui.button('Button_get', '领取福缘', 450, 56, 'amber', 220, 68)),
    ui.caption('', '此后每签', 640, 56, 26),
    ui.price('', 'gold', 756, 56, '5'),
  ]),
  ui.hidden(ui.button('Button_fangqi', '放弃', 1090, 200, 'lacquer')),
])
