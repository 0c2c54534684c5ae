local ui = import 'layouts/theme.libsonnet';
local purse = import 'purse.libsonnet';

ui.screen('摇钱树', backdrop='bg_money_tree.jpg', children=[
  purse('ImageView_shengyuhuangj', 'Label_shengyuhuangj', 'icon_ingot_gold.png', 654),
  purse('ImageView_shengyinliang', 'Label_shengyuyinliang', 'icon_ingot_white.png', 598),
  ui.frame('', 190, 8, 900, 108, [
    ui.stat('Label', '今日剩余', 60, 54, 120, size=26),
    ui.button('Button', '摇一摇', 450, 54, width=220, height=68),
    ui.hidden(ui.text('cool_utc', '', 450, 54, 44, ui.colors.orange)),
    ui.caption('', '每次花费', 620, 72),
    ui.price('', 'gold', 716, 72, '5'),
    ui.stat('Label_Clone', '可以摇得', 620, 36, color=ui.colors.good),
  ]),
])
