local ui = import 'layouts/theme.libsonnet';

ui.screen('信件', backdrop='bg_bamboo.jpg', children=[
  ui.frame('', 12, 20, 1256, 624),
  ui.group('Panel_big', 26, 110, 1227, 505, [ui.divider(613, 101 * row, 1180) for row in std.range(0, 4)]),
  ui.sign('Button_left', 'left', 530, 66),
  ui.text('Label_1', '', 634, 66, 28, ui.colors.gold, 'right'),
  ui.text('Label_2', '', 634, 66, 28, align='left'),
  ui.sign('Button_right', 'right', 750, 66),
  ui.button('Button_selectAll', '全选', 960, 66, 'jade'),
  ui.button('Button_rm', '删除', 1140, 66),
])
