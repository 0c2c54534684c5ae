// The gold shop. The screen builds the cards in "Panel".
local ui = import 'layouts/theme.libsonnet';

ui.bare([
  ui.tabs([['Buttoncailiaolei', '材料'], ['Buttonbaoshilei', '宝石'], ['Buttonshuji', '书籍'], ['Buttonqiyaolei', '奇药']]),
  ui.frame('', 24, 56, 1240, 588),
  ui.picture('ImageViewyanse', 'role_tab_mark.png', 118, 668, { anchor: [0.5, 2.2] }),
  ui.title('', '商城', 900),
  ui.divider(644, 168, 1100),
  ui.caption('', '现有黄金', 76, 118, 24),
  ui.money('Labelhuangjinshu', 'gold', 184, 118, 190),
  ui.sign('Button_left', 'left', 534, 118),
  ui.inset('', 580, 96, 128, 44),
  ui.text('Labelyeshu', '', 644, 118, 26),
  ui.sign('Button_right', 'right', 754, 118),
  ui.caption('', '所购之物，即刻收入背包', 1212, 118, 22, 'right'),
  ui.group('Panel', 0, 0, 1280, 720),
  ui.close(),
], 'bg_hall.jpg')
