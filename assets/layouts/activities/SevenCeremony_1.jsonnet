local ui = import 'layouts/theme.libsonnet';

local card(day) = ui.group('Panel_Card_' + day, 0, 0, 150, 230, [
  ui.picture('ImageView_Crad_' + day, 'qrl_dk01.png', 75, 115),
  ui.outlined('', '第' + '一二三四五六七'[day - 1] + '天', 75, 194, 28, ui.colors.gold),
  ui.slot('ImageView_Goods_' + day, 75, 110, 'ImageView_' + day),
]);

local gift(box) = [ui.slot('ImageView_kk_' + box, frameName='Box_ImageView_0' + box), ui.text('Label_ItemsName_' + box, '', 0, -80)];

ui.screen('七日礼', backdrop='bg_lake.jpg', children=[
  ui.frame('', 24, 20, 1232, 624, [
    ui.row(40, 350, 167, [card(day) for day in std.range(1, 7)]),
    ui.inset('', 40, 40, 820, 270, [
      ui.heading('', '当日礼物', 410, 232),
      ui.centredRow(410, 132, 190, [gift(box) for box in std.range(1, 4)]),
    ]),
    ui.caption('', '已累计登录', 930, 250, 28),
    ui.text('Label_Signindays', '', 1104, 252, 48),
    ui.caption('', '天', 1136, 250, 28),
    ui.divider(1044, 204, 300),
    ui.hidden([
      ui.button('Button_ReceiveAwards', '领取奖励', 1044, 120, width=220, height=68),
      ui.picture('ImageView_ylq', 'qrl_ylq.png', 1044, 120, { rotation: -8 }),
    ]),
  ]),
])
