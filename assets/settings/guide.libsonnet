// The newbie guide. Tips are written as usual, and the build converts them to GBK.
local steps =
  (import 'guide/hub.libsonnet')
  + (import 'guide/battle.libsonnet')
  + (import 'guide/chapters.libsonnet')
  + (import 'guide/role.libsonnet')
  + (import 'guide/skills.libsonnet');

local never = (import 'guide/steps.libsonnet').area([0, 0, 0, 0], 'left', '', level=999);

{
  newbie: 0,
  guideStep: 1,
  areas: [std.get(steps, std.toString(step), never) for step in std.range(1, 56)],
}
