// Three pages side by side: the VIP level with what each level allows, the levels' gifts, and those for recharging.
local ui = import 'layouts/theme.libsonnet';
local privileges = import 'layouts/vip/privileges.libsonnet';

local levels = std.range(1, std.length(privileges[0].cells));

local page(index, title, close, children) = ui.group('', 1280 * index, 0, 1280, 720, [
  ui.frame('', 12, 14, 1256, 630),
  children,
  ui.title('', title),
  ui.close(close),
]);
local link(name, text, x) = ui.button(name, text, x, 678, 'jade', 170, 52);
local recharge(name, x, y) = ui.button(name, '充值', x, y, 'amber');

local columnOf(level) = 132 + 70 * level;
local colorOf(text) = if text == '√' then ui.colors.good else if text == '—' then ui.colors.faint else ui.colors.text;
local cell(text, level) = ui.text('', text, columnOf(level), 0, 23, colorOf(text), options={ maxWidth: 62 });
local privilegeRow(index, privilege) = [
  if index % 2 == 0 then ui.picture('', 'vip_row.png', 443, 0, { width: 870, height: 60 }),
  ui.caption('', privilege.caption, 86, 0, 23, 'centre'),
  [cell(privilege.cells[level - 1], level) for level in levels],
];

local privilegeTable = ui.inset('', 350, 46, 886, 556, [
  ui.picture('', 'vip_head.png', 443, 520),
  ui.outlined('', '特权', 86, 520, 26, ui.colors.gold),
  [ui.outlined('', 'VIP%d' % level, columnOf(level), 520, 21, ui.colors.gold) for level in levels],
  ui.column(0, 458, 60, std.mapWithIndex(privilegeRow, privileges)),
  ui.hidden([ui.highlight('Button_vip%d' % level, columnOf(level), 278, 72, 548) for level in levels]),
]);

local levelPage = page(0, '贵宾特权', 'gb', [
  link('Button_lban', 'VIP礼包', 120),
  link('Button_czlibao_1', '充值礼包', 300),
  ui.glow(186, 440, 380),
  ui.picture('', 'vip_crest.png', 186, 440),
  ui.digits('LabelAtlas_vip', '0', 186, 412, options={ scale: 2.4 }),
  ui.bar('LoadingBar_vip', 186, 262, 280, 28, 'amber', textName='Label_vip_jd1'),
  ui.text('Label_1', '', 186, 212, 22, options={ maxWidth: 300 }),
  recharge('Button_cz', 186, 120),
  privilegeTable,
]);

local giftsPage = page(1, 'VIP礼包', 'gb_2', [
  link('Button_czan_2', '贵宾特权', 120),
  link('Button_czlibao_2', '充值礼包', 300),
  ui.picture('', 'lb_vip.png', 130, 570, { scale: 2 }),
  ui.picture('LabelAtlas_vip_2', 'lb_vip01.png', 190, 570, { scale: 2, anchor: [0, 0.5] }),
  ui.bar('LoadingBar_vip_2', 480, 570, 380, 28, 'amber', textName='Label_vip_jd2'),
  ui.text('Label_2', '', 850, 570, 22, options={ maxWidth: 330 }),
  recharge('Button_cz_2', 1115, 570),
  ui.inset('', 34, 40, 1212, 480),
  ui.group('Panel_vip_big', 36, 50, 1230, 460),
]);

local rechargeGiftsPage = page(2, '充值礼包', 'gb_3', [
  link('Button_czan_3', '贵宾特权', 120),
  link('Button_lban_3', 'VIP礼包', 300),
  ui.picture('ImageView_firstpay', 'lable_firstpay.png', 170, 566, { tag: 1 }),
  ui.picture('ImageView_everyday_d', 'lable_everyday_d.png', 382, 566, { tag: 0 }),
  ui.inset('', 50, 44, 1180, 480),
  ui.group('Panel_firstpay', 65, 44, 1150, 480, [
    ui.picture('', 'vip_first_gift.jpg', 575, 240),
    ui.icon('', 'full_ally_swordswoman.png', 140, 240, 440, { flipX: true }),
    ui.picture('', 'vip_first_words.png', 690, 426),
    ui.shade('', 290, 224, 840, 156),
    ui.column(316, 356, 36, ui.hidden([
      ui.text('Label0%d' % line, '', size=22, align='left', options={ maxWidth: 790 })
      for line in std.range(1, 4)
    ])),
    ui.picture('FirstRewardImageView', 'lb_klq.png', 1020, 150),
    recharge('Button_cz_3', 1050, 522),
  ]),
  ui.hidden(ui.group('Panel_everyday', 65, 44, 1150, 480, [
    ui.group('EverydayScrollPanel', 0, 30, 1150, 435),
    recharge('Button_cz_4', 1050, 522),
  ])),
]);

ui.bare([ui.group('Panel_Menu', 0, 0, 3840, 720, [levelPage, giftsPage, rechargeGiftsPage])], 'bg_hall.jpg')
