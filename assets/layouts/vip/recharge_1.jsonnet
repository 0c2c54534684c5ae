// The six offers of gold, the dearest first.
local ui = import 'layouts/theme.libsonnet';

local prices = [648, 328, 168, 68, 30, 6];
local goldPerUnit = 10;
// Where the ingots of each offer's heap lie, from the back to the front.
local heaps = [
  [[0, 46], [-36, 20], [36, 20], [-72, -8], [72, -8], [0, -8]],
  [[-36, 30], [36, 30], [-72, 0], [72, 0], [0, 0]],
  [[0, 34], [-60, 10], [60, 10], [0, -6]],
  [[0, 32], [-38, 2], [38, 2]],
  [[-32, 18], [32, 8]],
  [[0, 14]],
];

local offer(i) = ui.group('Panel_recharge_%d' % (i + 1), 0, 0, 380, 250, [
  ui.picture('ImageView_ditu', 'recharge_tile.png', 190, 125),
  ui.glow(190, 128, 220),
  [ui.icon('', 'icon_ingot_gold.png', 190 + at[0], 110 + at[1], 96) for at in heaps[i]],
  ui.outlined('', '%d 黄金' % (goldPerUnit * prices[i]), 190, 214, 32, ui.colors.gold),
  ui.ribbon('', '%d 元' % prices[i], 190, 40, 190, 26),
]);

ui.screen('充值', [
  ui.frame('', 24, 20, 1232, 624, [
    ui.grid(32, 338, 3, 394, 264, [offer(i) for i in std.range(0, 5)]),
    ui.caption('', '每 1 元兑换 %d 黄金，累计充值可提升 VIP 等级' % goldPerUnit, 616, 42, 24, 'centre'),
  ]),
], 'bg_hall.jpg')
