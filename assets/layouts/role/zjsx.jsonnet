// The role's base stats and the attributes of its level.
local ui = import 'layouts/theme.libsonnet';

local tile(width) = function(pair) [
  ui.card('', 0, -32, width, 64),
  ui.caption('', pair[1], 20, 0, 24),
  ui.digits('zjsx_' + pair[0], '', width - 20, 0, 'right'),
];
local tab(name, text, x) = [
  ui.tab(name, text, x, 668),
  ui.picture(name + '_zz', 'role_tab_mark.png', x, 644, { z: 1 }),
];

local stats = [['ti', '体魄'], ['bi', '臂力'], ['nei', '内息'], ['gen', '根骨'], ['jing', '精神']];
local attributes = std.mapWithIndex(
  function(i, name) [name, std.split('生命 外攻 内攻 外防 内防 命中 闪避 暴击 韧性 速度 破防 减伤 反伤 回血 增伤', ' ')[i]],
  std.split('hp outattack inattack outdef indef mingzhong evade crit renxing sudu bengjia xiejing antihurt ziliao huayuan', ' ')
);

ui.screen('主角属性', [
  tab('zjsx_zjsx', '属性', 118),
  tab('zjsx_zjzb', '装备', 262),
  ui.frame('', 24, 20, 1232, 624),
  ui.group('Panel01', 24, 20, 1232, 624, [
    ui.stat('zjsx_dj', '等级', 400, 560, 80, size=30),
    ui.stat('zjsx_zl', '战力', 660, 560, 80, size=30),
    ui.heading('', '资质', 616, 490),
    ui.row(46, 424, 230, std.map(tile(220), stats)),
    ui.heading('', '基础属性', 616, 336),
    ui.grid(46, 268, 5, 230, 80, std.map(tile(220), attributes)),
  ]),
  ui.hidden(ui.group('Panel02', 24, 20, 1232, 624, [ui.picture('', 'role_emblem.png', 616, 312)])),
])
