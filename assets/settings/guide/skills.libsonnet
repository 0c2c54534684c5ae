// The guide's steps on the beast and skill screens, by number.
local guide = import 'steps.libsonnet';

{}
