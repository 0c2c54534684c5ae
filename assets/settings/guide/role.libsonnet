// The guide's steps in the bag, on the role screen and in the Tao heart, by number.
local bag = import '../../layouts/role/Backpack.jsonnet';
local role = import '../../layouts/role/RoleProperty_1.jsonnet';
local tao = import '../../layouts/role/daoxinjiemian.jsonnet';
local guide = import 'steps.libsonnet';

// The screens build these widgets themselves.
local firstBagCell = [29, 572, 110, 110];
local necklaceSlot = [502, 386, 110, 110];
local firstPiece = [90, 22, 110, 110];
local wearButton = guide.around(1167, 40, 132, 46);

{
  '29': guide.area(firstBagCell, 'right', '点选行囊', 2),
  '30': guide.area(guide.rectOf(bag, 'ButtonUseOne'), 'above', '打开行囊', 2),
  '31': guide.area(guide.rectOf(bag, 'gb', [72, 72]), 'left', '关闭背包', 2),
  '33': guide.area(necklaceSlot, 'left', '点选项链栏', 2),
  '34': guide.area(firstPiece, 'right', '点选新项链', 2),
  '35': guide.area(wearButton, 'above', '佩戴项链', 2),
  '37': guide.area(guide.rectOf(role, 'ButtonJingMai'), 'below', '查看经脉', 6),
  '38': guide.area(guide.rectOf(role, 'Strengthen_Button'), 'above', '强化督脉', 6),
  '51': guide.area(guide.rectOf(tao, 'taoismUpgrade_Button'), 'left', '提升境界', 8),
}
