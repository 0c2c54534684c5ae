// The ladder arena. The screen moves the steps by whole multiples of (256, 55), and stands a figure on each one's top.
local ui = import 'layouts/theme.libsonnet';

local step(i) = ui.group('', 256 * i, 55 * i, 256, 190, [ui.picture('', 'ladder_step.png', 128, 190 + 36 - 240)], { tag: 10000 + i, z: 9 - i });

ui.screen('论剑天梯', backdrop='ladder_sky.jpg', children=[
  ui.group('', 0, 0, 1280, 720, [step(i) for i in std.range(0, 8)]),
  ui.frame('', 20, 500, 390, 196, [
    ui.column(40, 146, 48, [
      ui.stat('HighestRankLabel', '最高排名', gap=116, color=ui.colors.gold, size=24),
      ui.stat('WonCountLabel', '获胜场次', gap=116, size=24),
      ui.stat('ChallengeCountRemainLabel', '剩余挑战', gap=116, color=ui.colors.good, size=24),
    ]),
    ui.button('Button', '购买', 306, 52, 'amber', 110, 48),
  ]),
  ui.hidden(ui.picture('GetRewardImageView', 'icon_chest_gold.png', 1180, 110, children=[ui.ribbon('', '排名奖励', 0, -62, 160, red=true)])),
  ui.check('IgnoreBattleCheckBox', '', 910, 50),
  ui.outlined('IgnoreBattleLabel', '跳过战斗', 938, 50, align='left'),
])
