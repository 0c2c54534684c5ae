// The guide's steps on the hub, by number.
local guide = import 'steps.libsonnet';

{}
