local ui = import 'layouts/theme.libsonnet';

ui.screen('宅院升级', backdrop='bg_lake.jpg', children=[
  ui.money('Label_sy_yl', 'silver', 76, 676, 200),
  ui.scroll('ScrollView', 70, 50, 1140, 570),
  ui.sign('Button_zf', 'left', 38, 335),
  ui.sign('Button_yf', 'right', 1242, 335),
])
