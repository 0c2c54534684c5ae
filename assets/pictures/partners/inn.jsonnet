// The inn's door and the cards of its guests.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local edge = svg.stroke(palette.ink, 1.5);

// The left half, 116 x 352: a paper window behind a lattice, a ring to knock with, and a carved board.
local doorHalf = [
  svg.rect(0, 0, 116, 352, svg.across([palette.vermilion.dark, palette.vermilion.base, '#8e2419']), 0, edge),
  svg.rect(13, 16, 90, 170, svg.radial(['#fff2c0', '#e9b765'], 0.9, 0.6, 0.9)),
  svg.times(4, function(i) svg.rect(29 + 18 * i, 16, 3.5, 170, palette.wood.dark)),
  svg.times(7, function(i) svg.rect(13, 35 + 21 * i, 90, 3.5, palette.wood.dark)),
  svg.rect(13, 16, 90, 170, 'none', 0, svg.stroke(palette.gold.dark, 4)),
  draw.disc(92, 212, 10, palette.gold),
  svg.ring(92, 227, 13, draw.gilt, 4),
  svg.path(draw.scooped(13, 254, 90, 82, 9), palette.vermilion.dark, svg.stroke(palette.gold.dark, 2.5)),
  draw.lozenge(58, 295, 20),
  draw.lozenge(58, 295, 11, palette.vermilion.dark),
];

local lantern = [
  svg.circle(0, 34, 34, svg.halo('#ffb04a', 0.8)),
  svg.line('M0 0V76', palette.gold.base, 2),
  svg.ellipse(0, 34, 17, 21, svg.radial(['#ffb070', '#e03a22', '#8e1a12']), edge),
  [svg.rect(-8, y, 16, 5, draw.gilt) for y in [11, 52]],
];

local card = draw.scooped(2, 2, 204, 479, 10);

{
  'zmxl_door_left.png': svg.picture(116, 352, doorHalf),
  'zmxl_door_right.png': svg.picture(116, 352, svg.at(116, 0, svg.scaled(-1, 1, doorHalf))),

  'zmxl_room.png': svg.picture(232, 352, [
    svg.rect(0, 0, 232, 352, svg.radial(['#fff0c0', '#d99a4c', '#5c3018'], 0.5, 0.42, 0.72)),
    svg.ring(116, 130, 84, palette.wood.base, 6, svg.opacity(0.45)),
    svg.rect(0, 284, 232, 68, svg.down([palette.wood.base, palette.wood.dark])),
    svg.ellipse(116, 316, 86, 18, svg.halo('#000000', 0.7)),
  ]),

  // Open in the middle, for the door.
  'zmxl_doorway.png': svg.picture(300, 500, [
    svg.rect(24, 56, 252, 42, svg.down([palette.wood.base, palette.wood.dark]), 0, edge),
    svg.mirrored(svg.rect(17, 56, 18, 392, svg.across([palette.wood.dark, palette.wood.light, palette.wood.dark]), 0, edge), 150),
    svg.rect(10, 446, 280, 12, svg.down([palette.slate.light, palette.slate.dark]), 2, edge),
    svg.path('M2 34Q34 42 54 6H246Q266 42 298 34Q288 60 262 60H38Q12 60 2 34Z', svg.down(['#587f86', '#1f3a44']), edge),
    svg.times(13, function(i) svg.line(svg.d(['M', 60 + 15 * i, 8, 'L', 36 + 19 * i, 58]), '#142830', 2)),
    svg.rect(48, 1, 204, 9, '#2c4a54', 4, edge),
    svg.rect(84, 50, 132, 42, palette.ink, 4, svg.stroke(palette.gold.base, 2.5)),
    svg.text(150, 71, '天字号', 28, draw.goldLeaf),
    svg.mirrored(svg.at(30, 58, lantern), 150),
  ]),

  'zmxl_xldk01.png': svg.picture(208, 483, [
    svg.path(card, svg.down(['#3a2920', '#1d1411'])),
    svg.clipped(svg.path(card, '#ffffff'), [
      svg.rect(0, 0, 208, 342, svg.down([palette.paper.dark, palette.paper.light, palette.paper.base])),
      svg.circle(150, 66, 30, palette.vermilion.light, svg.opacity(0.75)),
      svg.path('M0 150Q18 76 38 82T70 146Q92 100 112 108T146 156Q168 92 186 102T208 136V300H0Z', svg.down([[0, '#4f7f7c', 0.55], [1, '#4f7f7c', 0]])),
      svg.path('M0 196Q16 168 32 190T68 250Q104 226 134 248Q158 176 178 182T208 222V342H0Z', svg.down([[0, '#24484c', 0.75], [1, '#24484c', 0.1]])),
      svg.rect(0, 290, 208, 52, svg.down([[0, '#1d1411', 0], [1, '#1d1411', 0.8]])),
    ]),
    svg.rect(2, 341, 204, 2, draw.gilt),
    svg.rect(18, 392, 172, 1.5, svg.across([[0, palette.gold.base, 0], [0.5, palette.gold.base], [1, palette.gold.base, 0]])),
    draw.disc(38, 45, 26, palette.lacquer),
    svg.line(card, draw.gilt, 2.6),
  ]),
}
+ ornaments.button('zmxl_zm', '招募', 132, 46)
