// The guide's steps in the bag, on the role screen and in the Tao heart, by number.
local guide = import 'steps.libsonnet';

{}
