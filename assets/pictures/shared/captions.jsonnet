// The words that burst onto the screen at a great moment.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

{
  'Levelup.png': ornaments.banner('等级提升', 84),
  'TaskCompleted.png': ornaments.banner('任务完成', 84, palette.jade),
  'RealmUp.png': ornaments.banner('境界突破', 84, palette.plum),
  'BattleReadyStart.png': ornaments.banner('开战', 72),
}
