local ui = import 'layouts/theme.libsonnet';

local rowHeight = 101;

ui.screen('信件', backdrop='bg_bamboo.jpg', children=[
  ui.frame('', 12, 20, 1256, 624),
  ui.group('Panel_big', 26, 110, 1227, 505, [ui.card('', 112, rowHeight * row + 2, 1112, rowHeight - 4) for row in std.range(0, 4)]),
  // Lies over the left end of the cells, which is empty.
  ui.picture('', 'mail_banner.png', 80, 362),
  ui.caption('', '点击信件即可阅读', 60, 66),
  ui.sign('Button_left', 'left', 530, 66),
  ui.text('Label_1', '', 634, 66, 28, ui.colors.gold, 'right'),
  ui.text('Label_2', '', 634, 66, 28, align='left'),
  ui.sign('Button_right', 'right', 750, 66),
  ui.button('Button_selectAll', '全选', 960, 66, 'jade'),
  ui.button('Button_rm', '删除', 1140, 66),
])
