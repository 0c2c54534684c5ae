local ui = import 'layouts/theme.libsonnet';

ui.layout(ui.card('', 0, 0, 182, 158, [
  ui.text('txt1', '', 91, 136, 22, ui.colors.gold),
  ui.button('seed_button', '', 91, 80, width=96, height=96, options={ slice: 0 }),
  ui.text('txt3', '', 52, 22, 20, ui.colors.good, 'right'),
  ui.caption('txt2', '小时成熟', 58, 22, 20),
]))
