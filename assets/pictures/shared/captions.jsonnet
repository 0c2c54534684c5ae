// The words that burst onto the screen at a great moment.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

{
  'Levelup.png': ornaments.banner('等级提升', 84),
  'TaskCompleted.png': ornaments.banner('任务完成', 84, palette.jade),
  'RealmUp.png': ornaments.banner('境界突破', 84, palette.plum),
  'BattleReadyStart.png': ornaments.banner('开战', 130),
  'BattleEndVictory.png': ornaments.banner('大获全胜', 110),
  'BattleEndFail.png': ornaments.banner('惜败', 120, palette.slate, svg.down(['#ffffff', '#c3d0d8', '#7d8e9c'])),
}
