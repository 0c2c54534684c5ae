// The guide's steps on the beast and skill screens, by number.
local beasts = import '../../layouts/beasts/yssx1_1.jsonnet';
local skills = import '../../layouts/skills/RoleSkill_1.jsonnet';
local guide = import 'steps.libsonnet';

local onBeasts(name, side, tip) = guide.area(guide.rectOf(beasts, name), side, tip, 7);
local onSkills(name, side, tip) = guide.area(guide.rectOf(skills, name), side, tip, 9);

// The capture page lies one window to the right until it is shown.
local invite(tip) =
  local rect = guide.rectOf(beasts, 'yaoqinj');
  guide.area([rect[0] - 1280] + rect[1:], 'above', tip, 7);

// A rectangle from the lower left corner of a list.
local inList(list, rect, side, tip) =
  local corner = guide.rectOf(skills, list);
  guide.area([corner[0] + rect[0], corner[1] + rect[1]] + rect[2:], side, tip, 9);

{
  '41': invite('邀请驯兽师'),
  '42': invite('再邀请一次'),
  '43': guide.area(guide.around(640, 360, 440, 440), 'right', '收下神兽', 7),
  '44': onBeasts('gb', 'left', '回到村里'),
  '46': onBeasts('yssx1_qctsdj', 'left', '提升气场'),
  '47': onBeasts('yssx1_jntsdj', 'left', '提升技能'),
  '48': onBeasts('yssx1_zftsdj', 'left', '提升阵法'),
  '49': onBeasts('yssx1_cz_button', 'above', '让它出战'),
  '53': inList('ScrollView', [4, 296, 122, 146], 'right', '选中招式'),
  '54': onSkills('ButtonStudy', 'left', '领悟招式'),
  '55': onSkills('Button_shengji', 'left', '提升等级'),
  '56': inList('PanelRoleSkill', [4, 4, 102, 52], 'right', '装备招式'),
}
