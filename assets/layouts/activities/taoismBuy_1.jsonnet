local ui = import 'layouts/theme.libsonnet';
local purse = import 'purse.libsonnet';

ui.screen('游历江湖', backdrop='bg_journey.jpg', children=[
  purse('ImageView_shengyu_hj', 'Label_shengyu_hj', 'icon_ingot_gold.png', 654),
  ui.picture('', 'full_ally_hermit.png', 300, 320, { scale: 0.8 }),
  // The outcome of a journey covers the hermit's greeting.
  ui.paper('', 480, 260, 560, 120, ui.text('', '读万卷书，不如行万里路。\n少侠何不出去走走？', 280, 60, 27, ui.colors.ink)),
  ui.picture('ImageView_tsk', 'ui_frame.png', 760, 320, { width: 600, height: 150, slice: 52, visible: false }),
  ui.paragraph('Label_gainTaoism', '', 760, 320, 540, 110, 27, options={ align: 'centre', verticalAlign: 'centre' }),
  ui.frame('', 190, 20, 900, 112, [
    ui.stat('Label_consumeCS', '今日剩余', 60, 56, 120, size=26),
    ui.text('Label_totalCS', '', 270, 56),
    ui.button('Button_yljh', '游历', 450, 56, width=220, height=68),
    ui.caption('', '每次花费', 640, 56, 26),
    ui.price('', 'gold', 756, 56, '5'),
  ]),
])
