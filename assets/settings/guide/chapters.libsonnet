// The guide's steps on the chapter and stage screens, by number.
local guide = import 'steps.libsonnet';

{}
