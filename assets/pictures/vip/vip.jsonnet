// The buttons, tabs and tiles of the VIP and recharge screens.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local scenery = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local gilt = svg.diagonal(['#fff0b8', '#d9a544', '#f6dc8c', '#a8762a']);

local tab(name, words) = {
  [name + look.suffix]: svg.picture(200, 52, [
    svg.rect(1, 1, 198, 50, look.edge, 10),
    svg.rect(3, 3, 194, 46, svg.down(look.ground), 8),
    svg.text(100, 26, words, 27, look.ink),
  ])
  for look in [
    { suffix: '.png', edge: gilt, ground: ['#c8452e', '#7a1c12'], ink: '#fff6dc' },
    { suffix: '_d.png', edge: '#7a5c30', ground: ['#3a2618', '#1e120b'], ink: '#c9ad7c' },
  ]
};

ornaments.button('lb_klq', '领取')
+ tab('lable_firstpay', '首充礼包')
+ tab('lable_everyday', '每日充值')
+ {
  'lb_ylq.png': ornaments.stamp(150, 60, '已领取', '#6fd08a'),
  'lb_jryl.png': ornaments.stamp(170, 60, '今日已领', '#6fd08a'),
  'lb_swdc.png': ornaments.stamp(170, 60, '尚未达成', '#a8977a'),
  'cclb_mrlb.png': ornaments.caption('每日礼包', 44),
  'vip_head.png': svg.picture(870, 56, svg.rect(1, 1, 868, 54, svg.down([palette.vermilion.base, palette.vermilion.dark]), 8, svg.stroke(palette.gold.dark, 1.5))),
  'vip_row.png': svg.picture(16, 16, svg.rect(0, 0, 16, 16, palette.lacquer.base)),
  'lb_row.png': svg.picture(1208, 112, [
    svg.rect(4, 1, 1200, 110, svg.across([[0, palette.vermilion.dark], [0.2, palette.lacquer.base], [1, palette.lacquer.base]]), 10, svg.stroke(palette.bronze.base, 1.5)),
  ]),
  'vip_first_words.png': ornaments.caption('首次充值　侠女相随', 52),
  'vip_first_gift.jpg': scenery.backdrop('spring', 23, [
    scenery.sun(1010, 90, 44),
    scenery.mountains(330, 280),
    scenery.woods(350),
    scenery.ground(350, 'grass'),
    scenery.blossom(20, 400, 1.3),
    scenery.blossom(1140, 380, 1.1),
    svg.rect(0, 240, 1168, 228, svg.down([[0, '#2a0c08', 0], [0.3, '#2a0c08', 0.8], [1, '#1a0806', 0.95]])),
    scenery.light(150, 240, 240),
  ], 0.1, 1168, 468),
  'czlb_cutline.jpg': svg.picture(1150, 2, svg.rect(0, 0, 1150, 2, '#5a4226')),
  'vip_crest.png': svg.picture(260, 260, svg.at(130, 130, [
    svg.around(16, svg.path('M0-128Q26-104 0-84Q-26-104 0-128', gilt)),
    svg.shadowed(svg.circle(0, 0, 98, gilt)),
    svg.circle(0, 0, 91, svg.radial([palette.vermilion.base, '#4a100b'])),
    svg.circle(0, 0, 83, 'none', svg.stroke('#e0b45c', 1.5)),
    svg.text(0, -38, 'VIP', 46, gilt),
  ])),
  'recharge_tile.png': svg.picture(380, 250, [
    svg.rect(1, 1, 378, 248, gilt, 14),
    svg.rect(4, 4, 372, 242, svg.radial(['#8a2c1c', '#33120c'], radius=0.75), 11),
    svg.inCorners(380, 250, svg.line('M14 46V14H46M22 38V22H38V31H30', '#c99a48', 2)),
  ]),
}
