// What lies over the ground, which the screen builds itself.
local ui = import 'layouts/theme.libsonnet';

local measures = ['挑战次数', '击败敌人', '最高战力', '战力差距', '最高等级', '等级差距'];
local columns = { measure: -270, name: -60, best: 100, own: 230 };

local rank(row) = [
  if row % 2 == 1 then ui.stripe(0, 0, 590, 46),
  ui.caption('', measures[row - 1], columns.measure),
  ui.text('bestName' + row, '', columns.name, options={ maxWidth: 190 }),
  ui.text('bestCount' + row, '', columns.best, color=ui.colors.gold),
  ui.text('myCount' + row, '', columns.own, color=ui.colors.good),
];

ui.bare([
  ui.shade('', 290, 620, 886, 98),
  ui.title('', '无尽挑战', 140, 680, 290),
  ui.picture('stageBGImageView', 'ui_bar.png', 700, 692, { width: 780, height: 20, slice: 7 }),
  ui.loadingBar('stageLoadingBar', 'ui_bar_amber.png', { x: 700, y: 692, width: 774, height: 14, percent: 0 }),
  ui.group('stagePanel', 700, 692, 0, 0),

  ui.shade('', 330, 4, 620, 40, [
    ui.stat('countDownLabel', '关卡刷新', 40, 20, 104, '00:00:00', ui.colors.gold),
    ui.stat('challengeCountDownLabel', '挑战冷却', 360, 20, 104, '00:00:00', ui.colors.gold),
  ]),
  ui.hidden([
    ui.check('IgnoreBattleCheckBox', '', 1110, 26),
    ui.outlined('IgnoreBattleLabel', '跳过战斗', 1138, 26, align='left'),
  ]),

  ui.pictureButton('rankButton', 'wjtz_rank', 1222, 560),
  ui.pictureButton('poisonButton', 'wjtz_poison', 1222, 440),
  ui.picture('rankPanel', 'ui_frame.png', -329, 358, { width: 650, height: 470, slice: 52, touchable: true }, [
    ui.heading('', '今日群雄榜', 0, 186),
    ui.caption('', '榜首', columns.name, 132, align='centre'),
    ui.caption('', '纪录', columns.best, 132, align='centre'),
    ui.caption('', '我的', columns.own, 132, align='centre'),
    ui.column(0, 84, 52, [rank(row) for row in std.range(1, 6)]),
  ]),
  ui.close(),
])
