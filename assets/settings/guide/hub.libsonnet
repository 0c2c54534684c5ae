// The guide's steps on the hub, by number.
local hub = import '../../layouts/hub/zjm01.jsonnet';
local worldMap = import '../../layouts/worldmap/WorldMap.jsonnet';
local guide = import 'steps.libsonnet';

local control(name, side, tip, level) = guide.area(guide.rectOf(hub, name), side, tip, level);
local taskPanel(tip) = control('zjm_npcPanel', 'right', tip, 1);
// The link of a task whose description takes two lines, as those of the first four do.
local taskLink(tip) = guide.area([286, 212, 290, 52], 'right', tip, task=true);

local firstTasks = std.flattenArrays([
  [taskPanel(tips[0]), taskLink(tips[1])]
  for tips in [
    ['村长在找你', '接下任务'],
    ['去见阿桃', '交付任务'],
    ['继续主线', '接下任务'],
    ['去见小石头', '交付任务'],
    ['继续主线', '接下任务'],
    ['回禀村长', '交付任务'],
    ['继续主线', '接下任务'],
    ['前去迎敌', '开始战斗'],
  ]
]);

{ [std.toString(i + 1)]: firstTasks[i] for i in std.range(0, std.length(firstTasks) - 1) } + {
  '18': taskPanel('得胜复命'),
  '19': taskLink('领取奖励'),
  '20': control('zjm_ysjbj', 'left', '闯一闯江湖', 2),
  '21': guide.area(guide.rectOf(worldMap, 'Battle', [116, 145]), 'left', '进入关卡', 2),
  '28': control('zjm_bg', 'above', '打开背包', 2),
  '32': control('zjm_zj', 'right', '穿上新装备', 2),
  '36': control('zjm_zj', 'right', '打通经脉', 6),
  // The tamer's place in the first town, and the first button of her dialog. She stands beside the box of the NPCs'
  // dialog, so that a tap on her closes one that is still open.
  '39': guide.area([146, 228, 78, 170], 'right', '拜访驯兽师', 7),
  '40': guide.area(guide.around(944, 167, 144, 60), 'left', '捕获神兽', 7),
  '45': control('zjm_ys', 'above', '培养神兽', 7),
  '50': control('Button_yueli', 'above', '提升境界', 8),
  '52': control('Button_wugong', 'right', '修习武功', 9),
}
