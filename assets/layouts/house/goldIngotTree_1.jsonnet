local ui = import 'layouts/theme.libsonnet';

ui.screen('元宝树', backdrop='house_tree.jpg', children=[
  ui.group('Panel', 0, 0, 1280, 720),
  ui.frame('', 24, 20, 270, 360, [
    ui.heading('', '种植须知', 135, 314, 220),
    ui.paragraph('', '种子长得越久，结出的果实越好。升级宅院可免费开启空地，升级侍女可多采几回。', 137, 214, 216, 140, 20, ui.colors.caption),
    ui.divider(135, 146, 220),
    ui.stat('pick_times', '今日可采摘', 50, 116, 130, '0', ui.colors.good),
    ui.button('accelerate_button', '全部催熟', 135, 58, 'amber', 190),
  ]),
])
