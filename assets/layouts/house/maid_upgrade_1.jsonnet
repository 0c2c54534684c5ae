local ui = import 'layouts/theme.libsonnet';

local green = '#00ff00';
local neighbour(name, x) = ui.icon(name, 'full_maid_1.png', x, 290, 270, { color: '#a09890' });

local limit(name, caption) = [
  ui.stripe(0, 0, 480, 40),
  ui.caption('', caption, -220),
  ui.text('maid_upgrade_this_%s_time' % name, '', 30, 0, color=green),
  ui.text('maid_upgrade_next_%s_time' % name, '', 170, 0, color=green),
];

local choice(n, x) = [
  ui.button('maid_upgrade_check_button' + n, '', x, 150, 'lacquer', 220),
  ui.picture('', 'ui_check.png', x - 70, 151),
  ui.picture('maid_upgrade_select' + n, 'ui_check_mark.png', x - 70, 151),
];

ui.screen('侍女升级', backdrop='bg_bamboo.jpg', children=[
  ui.frame('', 24, 20, 660, 624, [
    ui.glow(330, 330, 460),
    ui.pedestal(330, 132, 280),
    neighbour('maid_upgrade_maid1', 118),
    neighbour('maid_upgrade_maid3', 542),
    ui.icon('maid_upgrade_maid2', 'full_maid_1.png', 330, 320, 430),
    ui.heading('maid_upgrade_name', '', 330, 574),
    ui.money('Label_sy_hj', 'gold', 110, 56, 200),
    ui.money('Label_sy_yl', 'silver', 350, 56, 200),
  ]),
  ui.frame('', 696, 20, 560, 624, [
    ui.heading('', '每日次数', 280, 574),
    ui.caption('', '当前', 310, 520, align='centre'),
    ui.caption('', '下一级', 450, 520, align='centre'),
    ui.column(280, 472, 50, [limit('massage', '按摩'), limit('art', '演艺'), limit('pick', '采摘'), limit('cut', '狩猎')]),
    ui.divider(280, 272, 480),
    ui.text('maid_upgrade_need', '', 280, 226, color=ui.colors.orange),
    choice(1, 160),
    ui.price('maid_upgrade_ingot', 'gold', 124, 151),
    choice(2, 400),
    ui.icon('', 'icon_ingot_white.png', 378, 151, 40),
    ui.text('maid_upgrade_silver', '', 446, 151, 22, ui.colors.gold, 'right'),
    ui.text('', '万', 448, 151, 22, ui.colors.gold, 'left'),
    // The screen is left by its close button.
    ui.hidden(ui.button('maid_upgrade_back', '返 回', 100, 66, 'lacquer', 120)),
    ui.button('maid_upgrade_upgrade_button', '升 级', 280, 66, width=200),
  ]),
])
