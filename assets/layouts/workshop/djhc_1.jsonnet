local ui = import 'layouts/theme.libsonnet';
local bench = import 'layouts/workshop/bench.libsonnet';

ui.screen('道具合成', backdrop='bg_hall.jpg', children=[
  ui.frame('', 24, 20, 236, 624, [
    ui.group('PanelType', 24, 30, 188, 556),
    ui.divider(118, 280, 180),
    ui.text('', '三份凡品入炉\n一份上品出炉\n\n品质越高越难炼\n若是失败料不还', 118, 156, 22, ui.colors.caption),
  ]),
  ui.frame('', 270, 20, 294, 624, [
    ui.heading('', '持有材料', 147, 578, 240),
    ui.inset('', 24, 54, 246, 494),
    // Empty cells, which those of the list cover.
    ui.grid(91, 481, 2, 112, 112, std.repeat([ui.picture('', 'xzbk.png', options={ opacity: 150 })], 8)),
    ui.group('Paneldaojukuangda', 36, 54, 234, 482),
  ]),
  ui.frame('', 574, 20, 682, 624, [
    ui.heading('', '炼化炉', 341, 578, 360),
    ui.picture('', 'workshop_furnace.png', 341, 380),
    ui.caption('', '材料', 116, 462, 24, 'centre'),
    ui.caption('', '所得', 566, 462, 24, 'centre'),
    ui.text('LabelMultiple', '', 116, 262, 30, ui.colors.gold),
    ui.divider(341, 196, 580),
    ui.stat('Label100', '成功率', 130, 150, 90, color=ui.colors.good, size=26),
    ui.caption('', '每炉花费', 370, 150, 26),
    ui.price('', 'silver', 480, 150, '200'),
    ui.button('Buttonhc', '合成', 211, 62, width=190),
    ui.button('Buttonqbhc', '全部合成', 471, 62, 'jade', 190),
  ]),
  bench.place('ImageViewdaojukuang_1', 690, 400),
  bench.place('ImageViewdaojukuang_2', 1140, 400),
])
