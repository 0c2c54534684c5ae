// A message with OK and Cancel.
local ui = import 'layouts/theme.libsonnet';

ui.dialog('提示', 580, 350, titleName='Label_ts', children=[
  ui.inset('', 36, 108, 508, 190),
  ui.paragraph('TextArea', '', 290, 203, 468, 166, 26, options={ verticalAlign: 'centre' }),
  ui.button('ButtonDialogCancel', '取消', 170, 60, 'jade'),
  ui.button('ButtonDialogOk', '确定', 410, 60),
])
