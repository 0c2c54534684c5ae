// The words that burst onto the screen at a great moment.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

// The blank lower part lifts the words above the toasts that tell of the gains.
local aboveToasts(words, material) = svg.picture(880, 420, svg.at(110, 0, ornaments.banner(words, 100, material)));

{
  'Levelup.png': aboveToasts('等级提升', palette.vermilion),
  'TaskCompleted.png': aboveToasts('任务完成', palette.jade),
  'RealmUp.png': aboveToasts('境界突破', palette.plum),
  'BattleReadyStart.png': ornaments.banner('开战', 72),
}
