// The guide's steps on the chapter and stage screens, by number.
local chapters = import 'layouts/chapters/fuben.jsonnet';
local stage = import 'layouts/chapters/fubenchangjing.jsonnet';
local guide = import 'steps.libsonnet';

local level = 2;

{
  '22': guide.area(guide.rectOf(chapters, 'jrfb_Button'), 'above', '进入副本', level),
  '23': guide.area(guide.around(640, 250, 110, 160), 'right', '点击迎敌', level),
  '25': guide.area(guide.rectOf(stage, 'pai_Panel01'), 'right', '翻牌领赏', level),
  '26': guide.area(guide.rectOf(stage, 'fanpai_BackButton'), 'right', '返回章节', level),
  '27': guide.area(guide.rectOf(chapters, 'gb', [64, 64]), 'left', '关闭界面', level),
}
