// What a sweep has won.
local ui = import 'layouts/theme.libsonnet';

local slot(i) = ui.group('item_' + i, 0, 0, 96, 96, [
  ui.icon('', 'xzbk.png', 48, 48, 96),
  ui.hidden([ui.icon('ImageView_item', '', 48, 48, 84), ui.icon('ImageView_zbk', '', 48, 48, 96)]),
]);
local drop(name) = ui.hidden([ui.caption(name, '', size=24), ui.text(name + 'value', '', 70, 0, 24, ui.colors.good, 'left')]);

ui.dialog('扫荡所得', 740, 510, [
  ui.text('Label_zhangjie', '', 356, 436, 28, ui.colors.gold, 'right'),
  ui.text('Label_fubenname', '', 384, 436, 28, align='left'),
  ui.inset('', 36, 162, 668, 240, ui.grid(16, 126, 6, 108, 108, [slot(i) for i in std.range(0, 11)])),
  ui.row(190, 128, 220, [drop('Label_jy'), drop('Label_yl')]),
  ui.button('ButtonDialogOk', '确定', 370, 62),
])
