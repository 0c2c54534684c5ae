// One plot of the ingot tree: locked (grp1), empty or growing (grp2), or ripe (grp3).
local ui = import 'layouts/theme.libsonnet';

local state(name, children) = ui.group(name, 0, 0, 200, 192, children, { visible: false });
local button(name, text, look, x=100, width=124) = ui.button(name, text, x, 31, look, width, 44);

ui.layout(ui.group('', 0, 0, 200, 192, [
  ui.picture('', 'house_plot.png', 100, 102),
  state('grp1', [
    ui.text('grp1_house_lv', '', 100, 166, 22),
    ui.icon('', 'icon_key_grey.png', 100, 122, 60),
    ui.caption('', '或', 42, 76, 20),
    ui.price('grp1_gold_num', 'gold', 66, 76),
    ui.hidden(ui.text('grp1_vip_lv', '', 170, 122)),
    button('grp1_button', '开 启', 'lacquer'),
  ]),
  state('grp2', [
    ui.caption('grp2_txt', '空 地', 100, 166, align='centre'),
    ui.text('grp2_seed_txt', '', 100, 166, 22),
    ui.icon('grp2_img', 'jybs_kd.png', 100, 110, 88),
    ui.picture('grp2_countdown_bg', 'ui_paper.png', 100, 69, { width: 260, height: 56, slice: 24, scale: 0.5 }),
    ui.text('label_mature_cutdown', '', 100, 69, 20),
    button('grp2_button1', '种 植', 'jade'),
    button('grp2_button2', '丢 弃', 'lacquer'),
  ]),
  state('grp3', [
    ui.glow(100, 104, 150),
    ui.text('grp3_txt', '', 100, 166, 22),
    ui.icon('grp3_img', '', 100, 104, 92),
    button('grp3_button1', '丢弃', 'lacquer', 53, 90),
    button('grp3_button2', '采摘', 'vermilion', 147, 90),
  ]),
]))
