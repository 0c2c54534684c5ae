// The guide's steps in a battle, by number. Both point at the close button, which comes up in the middle of the window.
local guide = import 'steps.libsonnet';

local close = guide.area(guide.around(640, 360, 196, 78), 'below', '点击离开');

{ '17': close, '24': close }
