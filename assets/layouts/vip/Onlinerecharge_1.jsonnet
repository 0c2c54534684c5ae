// Asks how much is to be paid.
local ui = import 'layouts/theme.libsonnet';

ui.dialog('在线充值', 580, 330, [
  ui.text('', '充值金额', 130, 208, 28),
  ui.field('TextField', '请输入金额', 340, 208, 260, options={ maxLength: 5 }),
  ui.text('', '元', 500, 208, 28),
  ui.caption('', '每 1 元兑换 10 黄金', 290, 140, align='centre'),
  ui.button('ButtonDialogCancel', '取消', 170, 60, 'jade'),
  ui.button('ButtonDialogOk', '确定', 410, 60),
])
