local ui = import 'layouts/theme.libsonnet';

local box(n) = [
  ui.slot('ImageView_zb_' + n, frameName='ImageView_zbk_' + n),
  ui.text('Label_' + n, '', 0, -74, 22),
  ui.hidden(ui.picture('ImageView_ylq_' + n, 'online_opened.png')),
];

local rules = ['倒计时结束，任选一只宝匣', '点开即得钱财与物品', '', '开满八只，八卦封印自解', '', '每日零点重置'];

ui.screen('在线有礼', backdrop='bg_night.jpg', children=[
  ui.frame('', 24, 20, 780, 624, [
    ui.glow(390, 322, 380),
    ui.grid(160, 514, 3, 230, 190, [box(n) for n in [1, 2, 3, 8, 9, 4, 7, 6, 5]]),
    ui.picture('ImageView_bagua', 'online_seal.png', 390, 316),
  ]),
  ui.frame('', 816, 20, 440, 624, [
    ui.heading('', '距下一只宝匣', 220, 560),
    ui.inset('', 50, 420, 340, 100, [
      ui.text('Label_sj2', '', 170, 50, 56),
      ui.hidden([ui.caption('Label_sj1', '还需', 10, 84), ui.caption('Label_sj3', '可开启', 330, 16, align='right')]),
    ]),
    ui.caption('', '今日已开', 100, 362, 28),
    ui.text('Label_MedianArray', '', 258, 364, 44, ui.colors.gold),
    ui.caption('', '/ 9', 290, 362, 28),
    ui.paper('', 36, 40, 368, 270, [
      ui.paragraph('', std.join('\n', rules), 184, 135, 330, 226, 24, ui.colors.ink, { align: 'centre', verticalAlign: 'centre' }),
    ]),
  ]),
])
