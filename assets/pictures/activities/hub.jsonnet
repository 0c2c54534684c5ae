// The activity hub: for each activity its cell on the strip, its title and its enter button.
local emblems = import 'emblems.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local cell(name, emblem, material) = svg.picture(96, 96, [
  svg.rect(2, 2, 92, 92, svg.radial([material.base, material.dark], 0.5, 0.35, 0.7), 10),
  svg.at(48, 38, emblem, 0.72),
  svg.path('M2 68H94V84q0 10-10 10H12q-10 0-10-10Z', palette.ink, svg.opacity(0.8)),
  svg.rect(2, 2, 92, 92, 'none', 10, svg.stroke(palette.gold.dark, 2.5)),
  svg.text(48, 80, name, 20, palette.cream),
]);

local activity(key, name, emblem, material, enter='jr' + key, action='进入' + name) = {
  ['wljm_' + key + '_an.png']: cell(name, emblem, material),
  ['wljm_' + key + '_wz.png']: ornaments.caption(name, 60),
} + ornaments.button('wljm_' + enter, action, 260, 68);

activity('cdkey', '礼包兑换', emblems.gift, palette.amber, 'lq', '领取')
+ activity('qrl', '七日礼', emblems.calendar, palette.jade)
+ activity('dll', '在线有礼', emblems.chest, palette.azure)
+ activity('ybsc', '元宝商城', emblems.ingot, palette.vermilion)
+ activity('yqs', '摇钱树', emblems.tree, palette.amber)
+ activity('tmsg', '天命神卦', emblems.lots, palette.azure)
+ activity('tt', '天梯', emblems.swords, palette.vermilion)
+ activity('hs', '黑市', emblems.lantern, palette.slate)
+ activity('yljh', '游历江湖', emblems.scroll, palette.jade)
+ activity('mrrw', '每日任务', emblems.token, palette.plum)
