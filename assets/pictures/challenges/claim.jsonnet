// The button that claims a reward, and what is left of it afterwards.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';

{ 'qrl_ylq.png': ornaments.button('taken', '已领取', material=palette.slate)['taken.png'] }
+ ornaments.button('wljm_lq', '领取', material=palette.jade)
