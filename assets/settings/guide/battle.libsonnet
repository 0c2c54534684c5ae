// The guide's steps in a battle, by number.
local guide = import 'steps.libsonnet';

{}
