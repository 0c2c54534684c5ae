// The note that tells of a newly opened feature.
local ui = import 'layouts/theme.libsonnet';

ui.dialog('江湖指引', 660, 380, [
  ui.paper('', 36, 106, 588, 224),
  ui.icon('', 'icon_scroll_red.png', 116, 218, 116),
  ui.paragraph('TextArea', '', 392, 218, 412, 190, 24, ui.colors.ink, { verticalAlign: 'centre' }),
  ui.button('ButtonDialogOk', '知道了', 330, 60),
])
