local ui = import 'layouts/theme.libsonnet';

local art(name, x=0, y=0, size=104) = ui.icon(name, 'xlsx_txbjk.png', x, y, size);
local timer(name, x, y) = ui.stat(name, '歇息时间', x, y, 110, '00:00:00', ui.colors.white);

ui.screen('侍女居', backdrop='bg_hall.jpg', children=[
  ui.glow(230, 370, 480),
  ui.picture('maidhouse_maid', 'full_maid_1.png', 230, 350),
  ui.ribbon('maidhouse_maid_info', '', 230, 616, 260, 26),
  ui.button('maidhouse_upgrade_button', '侍女升级', 230, 62, 'amber', 200),

  ui.frame('', 456, 222, 800, 422, [
    ui.heading('', '琴棋书画', 400, 380),
    ui.caption('', '今日演艺', 60, 310, 24),
    art('maidhouse_current_art', 220, 310, 84),
    ui.text('', '与今日演艺相合的越多，所得内力越多。\n再次演艺时，已相合的不会改变。', 296, 310, 21, ui.colors.caption, 'left'),
    ui.inset('', 40, 124, 720, 132, ui.centredRow(360, 66, 136, [art('maidhouse_art' + n) for n in std.range(1, 5)])),
    ui.stat('maidhouse_current_relalize', '可得内力', 60, 100, 110, '0', '#00ff00'),
    ui.stat('Label_ganwunumber', '今日可领', 60, 70, 110, '0'),
    timer('Label_ganwulengquedate', 60, 40),
    ui.button('maidhouse_arts_button', '演 艺', 480, 66, 'jade'),
    ui.button('maidhouse_realize_button', '领取内力', 666, 66),
  ]),
  ui.frame('', 456, 20, 800, 190, [
    ui.heading('', '捶背按摩', 400, 150),
    ui.stat('Label_anmoitem', '侍女赠礼', 60, 104, 110, '', ui.colors.gold),
    ui.stat('Label_anmonumber', '今日可按', 60, 74, 110, '0'),
    timer('Label_anmolengquedate', 60, 44),
    ui.button('maidhouse_massage_button', '按 摩', 666, 72),
  ]),
])
