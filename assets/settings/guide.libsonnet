// The newbie guide. Tips are written as usual, and the build converts them to GBK.
local steps =
  (import 'guide/hub.libsonnet')
  + (import 'guide/battle.libsonnet')
  + (import 'guide/chapters.libsonnet')
  + (import 'guide/role.libsonnet')
  + (import 'guide/skills.libsonnet');

{
  newbie: 0,
  guideStep: 1,
  areas: [steps[std.toString(step)] for step in std.range(1, 56)],
}
