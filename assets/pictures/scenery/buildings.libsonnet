// Buildings and street furniture, each standing on (x, y). At scale 1 a door is about 70 high.
local svg = import 'pictures/lib/svg.libsonnet';

local between = svg.between;
local outline(scene) = svg.stroke(scene.ink, 1) + ' stroke-opacity=".7"';
local red(scene) = scene.tone('#a83a28');
local timber(scene) = scene.tone('#5e3c28');
local gilt(scene) = scene.tone('#e8c068');
local shade(scene, radius) = svg.ellipse(0, 3, radius, 8 + radius * 0.07, svg.halo(scene.ink, 0.55));
local spread(count, width, draw) = svg.times(count, function(i) draw(width * (i / std.max(1, count - 1) - 0.5), i));
local block(scene, width, height, paint, y=0) = svg.rect(-width / 2, y - height, width, height, paint, 0, outline(scene));
local eaveShadow(scene, width, y) = svg.rect(-width / 2, y, width, 26, svg.down([[0, scene.ink, 0.6], [1, scene.ink, 0]]));
local plaster(scene) = svg.down([scene.tone('#f6f0e0'), scene.tone('#e6dcc4'), scene.tone('#b8b098')]);

// Tiles with upturned eaves at the height y; `ridge` is the width at the top.
local roof(scene, y, width, height, ridge, colour=scene.roof) =
  local w = width / 2, r = ridge / 2, lift = std.min(height * 0.42, 20);
  local eave = ['M', -w, -lift, 'Q', -w * 0.86, 0, -w * 0.6, 0, 'H', w * 0.6, 'Q', w * 0.86, 0, w, -lift];
  local hip = ['Q', r + (w - r) * 0.3, -lift * 0.7, r, -height];
  local d = svg.d(eave + hip + ['H', -r, 'Q', -r - (w - r) * 0.3, -lift * 0.7, -w, -lift, 'Z']);
  local shades = if scene.isSnowy then [[0, '#ffffff'], [0.7, '#dde7f0'], [0.85, colour]] else [svg.darker(colour, 0.25), colour, svg.mix(colour, scene.mist, 0.28)];
  svg.at(0, y, [
    svg.at(0, 4, svg.line(svg.d(eave), timber(scene), 5), 0.96),
    svg.path(d, svg.down(shades), outline(scene)),
    svg.clipped(svg.path(d, '#000000'), svg.line(std.join('', spread(std.floor(width / 9), 2, function(t, i)
      svg.d(['M', t * (r + 6), -height, 'Q', t * (r + (w - r) * 0.3), -height * 0.3, t * w * 0.97, 2]))), scene.ink, 1.3, svg.opacity(if scene.isSnowy then 0.1 else 0.4))),
    svg.line(svg.d(eave), svg.mix(colour, scene.mist, 0.5), 3, ' stroke-dasharray=".1 5"'),
    svg.mirrored(svg.line(svg.d(['M', w + 3, -lift - 6, 'L', w, -lift] + hip + if ridge > 30 then ['M0', -height, 'H', r, 'q7-1 6-10'] else []), svg.darker(colour, 0.35), 3.6)),
  ]);

local lattice(scene, x, y, width, height) = [
  svg.rect(x - width / 2, y, width, height, if scene.isLit then svg.radial(['#fff0b0', '#f0a040'], radius=0.8) else scene.tone('#e4cf9c'), 0, svg.stroke(timber(scene), 2.4)),
  svg.line(
    std.join('', svg.times(width / 7, function(i) 'M' + (x - width / 2 + width * (i + 0.5) / std.floor(width / 7)) + ' ' + y + 'v' + height)
                 + svg.times(height / 9, function(i) 'M' + (x - width / 2) + ' ' + (y + 5 + i * 9) + 'h' + width)), timber(scene), 0.9
  ),
  if scene.isLit then svg.circle(x, y + height / 2, width * 1.3, svg.halo('#ffc060', 0.25)),
];

local lantern(scene, x, y, scale=1) = svg.at(x, y, [
  if scene.isLit then svg.circle(0, 17, 46, svg.halo('#ff9a40', 0.55)),
  svg.line('M0 0V38', '#c8902c', 1.4),
  svg.rect(-5, 5, 10, 24, '#d8a840', 1),
  svg.ellipse(0, 17, 12, 10, svg.radial(if scene.isLit then ['#ffe090', '#f0562c', '#b82418'] else ['#f0704c', '#b02a1c'])),
  svg.ellipse(0, 17, 6, 10, 'none', svg.stroke('#8a1c10', 0.6) + svg.opacity(0.6)),
  svg.line('M0 33v8', '#c8301c', 3),
], scale);

local signboard(scene, y, words, size=17) = if words != '' then [
  svg.rect(-(std.length(words) + 0.9) * size / 2, y - size * 0.72, (std.length(words) + 0.9) * size, size * 1.44, '#1e1a24', 2, svg.stroke(gilt(scene), 1.8)),
  svg.text(0, y, words, size, '#f4d47c'),
];

local column(scene, x, y, height, width=8) = svg.rect(x - width / 2, y - height, width, height, svg.across([svg.lighter(red(scene), 0.12), svg.darker(red(scene), 0.35)]), 0, outline(scene));

local door(scene, y, width, height) = [
  block(scene, width, height, if scene.isLit then svg.down(['#a85420', '#ffd07a']) else svg.down([scene.ink, timber(scene)]), y),
  svg.mirrored(svg.rect(-width / 2, y - height, width * 0.24, height, svg.darker(red(scene), 0.2), 0, outline(scene))),
];

// One floor of columns and lattice, from y upwards, with an odd number of bays.
local storey(scene, y, width, height, bays, hasDoor=false) =
  local bay = width / bays;
  [
    block(scene, width, height, svg.darker(red(scene), 0.3), y),
    spread(bays, width - bay, function(x, i) if bays == 1 then lattice(scene, 0, y - height * 0.72, bay * 0.5, height * 0.46) else if hasDoor && 2 * i + 1 == bays then door(scene, y, bay - 8, height * 0.8) else lattice(scene, x, y - height * 0.74, bay - 17, height * 0.46)),
    spread(bays + 1, width, function(x, i) column(scene, x, y, height, std.min(8, bay * 0.18))),
    block(scene, width + 8, height * 0.12, scene.tone('#2f7470'), y - height * 0.82),
    svg.line(svg.d(['M', -width / 2, y - height * 0.88, 'h', width]), gilt(scene), 2, ' stroke-dasharray="7 11"'),
    eaveShadow(scene, width + 8, y - height),
  ];

local railing(scene, y, width, colour, height=16) = svg.line(
  svg.d(['M', -width / 2, y - height, 'h', width, 'm0', height * 0.45, 'h', -width, 'm0', height * 0.55, 'h', width])
  + std.join('', spread(std.floor(width / height / 1.1), width, function(x, i) 'M' + x + ' ' + y + 'v' + -height * 1.15)), colour, height / 7
);

local terrace(scene, width, height) = [
  shade(scene, width * 0.72),
  block(scene, width, height, svg.down(scene.stone)),
  svg.times(height / 5, function(i) block(scene, width * 0.3 - i * 5, 5, svg.down([svg.lighter(scene.stone[0], 0.2), scene.stone[1]]), 2 - i * 5)),
];

local masonry(scene, left, width, height, course=14) = svg.line(std.join('', svg.times(height / course, function(row)
  svg.d(['M', left, -row * course, 'h', width]) + std.join('', svg.times(width / course / 2.6 - 0.5, function(i) 'M' + std.floor(left + (i + 0.4 + (row & 1) * 0.5) * course * 2.6) + ' ' + -row * course + 'v' + -course)))), scene.ink, 1, svg.opacity(0.17));

local pennant(scene, words, colour) = [
  svg.line('M0 0V-170M-4-158H44', timber(scene), 4),
  svg.path('M8-156H42Q46-120 42-76L34-84L26-72L18-84L9-76Q13-120 8-156Z', svg.across([scene.tone(colour), svg.darker(scene.tone(colour), 0.2)]), outline(scene)),
  svg.times(std.length(words), function(i) svg.text(26.5, -120 + (i - (std.length(words) - 1) / 2) * 26, words[i], 24, scene.tone('#fbeecb'))),
];

{
  // A whitewashed dwelling or, with a sign, a shop.
  house(x, y, scale=1, sign=''):: function(scene) svg.at(x, y, [
    shade(scene, 150),
    block(scene, 190, 94, plaster(scene)),
    block(scene, 194, 14, svg.down(scene.stone)),
    svg.mirrored([lattice(scene, 58, -66, 36, 32), svg.rect(90, -94, 6, 82, timber(scene))]),
    door(scene, 0, 46, 68),
    eaveShadow(scene, 190, -94),
    roof(scene, -92, 244, 50, 170),
    signboard(scene, -82, sign),
    svg.mirrored(lantern(scene, 104, -90, 0.75)),
  ], scale),

  // A temple or palace hall under a double roof.
  hall(x, y, scale=1, sign='', tiles=null):: function(scene)
    local colour = if tiles == null then scene.roof else scene.tone(tiles);
    svg.at(x, y, [
      terrace(scene, 380, 20),
      storey(scene, -20, 300, 92, 5, true),
      svg.mirrored(svg.at(126, 0, railing(scene, -20, 120, svg.lighter(scene.stone[0], 0.2)))),
      storey(scene, -136, 216, 42, 5),
      roof(scene, -110, 400, 36, 226, colour),
      roof(scene, -176, 320, 62, 170, colour),
      signboard(scene, -158, sign, 19),
      svg.mirrored([lantern(scene, 90, -106), lantern(scene, 168, -106)]),
    ], scale),

  // Two floors with a balcony and a wine flag.
  inn(x, y, scale=1, sign='客栈'):: function(scene) svg.at(x, y, [
    terrace(scene, 260, 10),
    storey(scene, -10, 230, 86, 5, true),
    storey(scene, -118, 190, 70, 3),
    roof(scene, -94, 300, 26, 210),
    railing(scene, -120, 216, red(scene)),
    roof(scene, -186, 276, 52, 150),
    signboard(scene, -92, sign),
    svg.mirrored([lantern(scene, 116, -184, 0.8), lantern(scene, 116, -156, 0.8), lantern(scene, 130, -92, 0.9)]),
    svg.at(156, 4, pennant(scene, '酒', '#2f5c8a')),
  ], scale),

  pagoda(x, y, scale=1, floors=5):: function(scene)
    local width(i) = 112 - i * 56 / floors, base(i) = -14 - i * 58;
    svg.at(x, y, [
      terrace(scene, 150, 15),
      svg.times(floors, function(i) storey(scene, base(i), width(i), 46, 3, i == 0)),
      svg.at(0, base(floors) - 20, [svg.line('M0 0V-52', gilt(scene), 2.5), svg.times(4, function(i) svg.ellipse(0, -10 - i * 8, 8 - i * 1.5, 2.6, gilt(scene)))]),
      svg.times(floors, function(i) if i + 1 < floors then roof(scene, base(i) - 44, width(i) + 70, 20, width(i + 1)) else roof(scene, base(i) - 44, width(i) + 70, 40, 6)),
    ], scale),

  pavilion(x, y, scale=1):: function(scene) svg.at(x, y, [
    terrace(scene, 150, 10),
    svg.mirrored([column(scene, 24, -10, 86, 5), svg.at(40, 0, railing(scene, -12, 38, red(scene))), column(scene, 56, -10, 86, 7), svg.line('M56-70Q52-84 36-86', red(scene), 3)]),
    block(scene, 120, 10, scene.tone('#2f7470'), -86),
    roof(scene, -96, 186, 62, 6),
    svg.circle(0, -163, 6, gilt(scene), outline(scene)),
    svg.mirrored(lantern(scene, 80, -98, 0.7)),
  ], scale),

  // A ceremonial archway.
  gate(x, y, scale=1, sign=''):: function(scene) svg.at(x, y, [
    shade(scene, 190),
    svg.mirrored([
      svg.at(92, 0, [block(scene, 84, 12, scene.tone('#2f7470'), -104), block(scene, 76, 9, red(scene), -118), roof(scene, -128, 124, 28, 70)]),
      [svg.at(p[0], 0, [column(scene, 0, 0, p[1], 12), block(scene, 22, 24, svg.down(scene.stone))]) for p in [[56, 170], [126, 126]]],
      lantern(scene, 91, -104),
    ]),
    block(scene, 124, 11, scene.tone('#2f7470'), -126),
    block(scene, 112, 36, svg.darker(red(scene), 0.2), -137),
    roof(scene, -174, 190, 38, 110),
    signboard(scene, -153, sign, 19),
  ], scale),

  // A battlemented wall across the whole picture, with a gate tower at x.
  cityWall(x, y, scale=1, sign=''):: function(scene)
    local stone = svg.down([svg.mix(scene.stone[0], scene.stone[1], 0.45), svg.darker(scene.stone[1], 0.2)]), left = -x / scale, width = scene.width / scale;
    local merlons(from, length, top) = svg.times(length / 34 + 1, function(i) svg.rect(from + i * 34, top - 14, 23, 15, svg.mix(scene.stone[0], scene.stone[1], 0.4), 0, outline(scene)));
    svg.at(x, y, [
      merlons(left, width, -104),
      svg.rect(left, -104, width, 104, stone, 0, outline(scene)),
      masonry(scene, left, width, 104, 17),
      storey(scene, -134, 220, 68, 5),
      storey(scene, -222, 160, 38, 5),
      roof(scene, -200, 310, 28, 170),
      roof(scene, -258, 250, 48, 130),
      merlons(-147, 280, -134),
      svg.path('M-164 4L-150-134H150L164 4Z', stone, outline(scene)),
      masonry(scene, -150, 300, 136, 17),
      svg.path('M-46 4V-52A46 44 0 0 1 46-52V4Z', svg.down([scene.ink, red(scene)]), svg.stroke(scene.stone[0], 6)),
      svg.line('M0-92V2', scene.ink, 2),
      svg.line('M-35-50H38M-35-34H38M-35-18H38', gilt(scene), 3.4, ' stroke-dasharray=".1 14"'),
      signboard(scene, -116, sign),
      svg.mirrored(lantern(scene, 84, -96, 1.2)),
    ], scale),

  // A white garden wall between two x, with round windows.
  wall(from, to, y, height=74):: function(scene) svg.at((from + to) / 2, y, [
    block(scene, to - from, height, plaster(scene)),
    block(scene, to - from, 12, svg.down(scene.stone)),
    svg.times((to - from) / 150, function(i) svg.at((i + 0.5 - std.floor((to - from) / 150) / 2) * 150, -height * 0.5, [
      svg.circle(0, 0, 16, scene.leaves[0], svg.stroke(scene.stone[1], 4)),
      svg.line('M-15 0H15M0-15V15M0-10L10 0L0 10L-10 0Z', scene.stone[0], 1.4),
    ])),
    eaveShadow(scene, to - from, -height),
    block(scene, to - from + 12, 13, svg.down([if scene.isSnowy then '#ffffff' else svg.darker(scene.roof, 0.3), svg.mix(scene.roof, scene.mist, 0.2)]), 3 - height),
    svg.path(std.join('', svg.times((to - from) / 8, function(i) 'M' + ((from - to) / 2 + i * 8) + ' ' + (-8 - height) + 'h1.5v12h-1.5z')), scene.ink, svg.opacity(0.4)),
  ]),

  balustrade(from, to, y):: function(scene) svg.at((from + to) / 2, y, [
    svg.at(1, 1.5, railing(scene, 0, to - from, svg.darker(scene.stone[1], 0.25), 32)),
    railing(scene, 0, to - from, svg.lighter(scene.stone[0], 0.15), 32),
  ]),

  hut(x, y, scale=1):: function(scene) svg.at(x, y, [
    shade(scene, 130),
    block(scene, 150, 78, svg.down([scene.tone('#dcc496'), scene.tone('#a88c60')])),
    svg.line('M-74 0V-78M74 0V-78M-74-22H74', timber(scene), 5),
    svg.at(-26, 0, door(scene, 0, 38, 60)),
    lattice(scene, 38, -58, 34, 26),
    eaveShadow(scene, 150, -76),
    svg.rough(7, '.3 .04', [
      svg.path('M-104-68Q-76-96-58-134Q0-128 58-134Q76-96 104-68Q0-60-104-68Z', svg.down(if scene.isSnowy then ['#ffffff', '#d0dcea'] else [scene.tone('#d8b868'), scene.tone('#8a6a34')])),
      svg.line(std.join('', spread(24, 2, function(t, i) svg.d(['M', t * 56, between(scene.seed, i, -130, -104), 'L', t * 96, -69]))) + 'M-58-128H58', timber(scene), 1.2, svg.opacity(0.45)),
    ]),
  ], scale),

  tent(x, y, scale=1, colour='#a83a28'):: function(scene) svg.at(x, y, [
    shade(scene, 130),
    svg.path('M-88 0L-82-58Q-30-80 0-122Q30-80 82-58L88 0Q0 10-88 0Z', svg.across([scene.tone('#f2e6c8'), scene.tone('#b09c78')]), outline(scene)),
    svg.line('M0-122L-44-54M0-122L44-54M-52-46L-55 2M52-46L55 2', scene.ink, 1, svg.opacity(0.3)),
    svg.path('M-83-60Q0-48 83-60V-48Q0-36-83-48ZM0-122V-150L30-142L2-134Z', scene.tone(colour), outline(scene)),
    svg.path('M-24 5Q-8-16 0-42Q8-16 24 5Z', if scene.isLit then '#f0b050' else scene.ink),
  ], scale),

  // A market stall under a striped awning.
  stall(x, y, scale=1, colour='#b8402c'):: function(scene) svg.at(x, y, [
    shade(scene, 90),
    svg.line('M-54 0V-92M54 0V-92', timber(scene), 4),
    spread(3, 68, function(px, i) [
      [svg.circle(px + p[0], p[1], 5.5, scene.tone(['#e8963a', '#8cb04c', '#d8483a'][i]), outline(scene)) for p in [[-8, -42], [8, -42], [0, -43], [-4, -49], [4, -49]]],
      svg.rect(px - 15, -41, 30, 9, scene.tone('#c09c5c'), 3, outline(scene)),
    ]),
    block(scene, 116, 30, svg.down([scene.tone('#946238'), timber(scene)]), -3),
    spread(7, 114, function(px, i) svg.path(svg.d(['M', px * 0.8 - 7.6, -112, 'h15.2L', px + 9.5, -84, 'q-9.5 14-19 0z']), scene.tone(if (i & 1) == 0 then colour else '#f2e6c8'), outline(scene))),
  ], scale),

  // An arched bridge with its reflection; y is the waterline.
  bridge(x, y, scale=1):: function(scene)
    local body = svg.path('M-190 0V-14C-110-24-80-84 0-84C80-84 110-24 190-14V0H126A22 24 0 0 0 82 0H58A58 62 0 0 0-58 0H-82A22 24 0 0 0-126 0Z', svg.down(scene.stone), outline(scene));
    local deck = 'M-190-14C-110-24-80-84 0-84C80-84 110-24 190-14';
    svg.at(x, y, [
      svg.faded(0.25, svg.rough(12, '.01 .25', svg.scaled(1, -0.6, body))),
      body,
      svg.clipped(body, masonry(scene, -190, 380, 90, 10)),
      svg.line('M62 0A62 66 0 0 0-62 0', svg.darker(scene.stone[1], 0.15), 7, svg.opacity(0.6)),
      svg.line(deck, svg.darker(scene.stone[1], 0.2), 4),
      svg.at(0, -16, [svg.line(deck, scene.stone[1], 5), svg.line(deck, scene.stone[0], 3)]),
      svg.mirrored([svg.rect(p[0] - 2.5, p[1] - 23, 5, 23, scene.stone[0], 2, outline(scene)) for p in [[18, -83], [52, -73], [85, -54], [118, -36], [152, -22], [186, -14]]]),
    ], scale),

  boat(x, y, scale=1, hasSail=false):: function(scene) svg.at(x, y, [
    svg.ellipse(0, 6, 90, 9, svg.halo(scene.ink, 0.4)),
    if hasSail then [
      svg.path('M-24-26L-18-122L26-140Q50-80 44-26Z', svg.across([scene.tone('#e8cfa0'), scene.tone('#b8804c')]), outline(scene)),
      svg.line('M0-8V-146M-20-102L34-114M-21-82L40-90M-22-62L43-66M-23-44H44', timber(scene), 1.6),
    ] else [
      svg.path('M-30-8Q-30-36-12-36H20Q36-34 36-8Z', svg.down([scene.tone('#a88c54'), scene.tone('#4e3e28')]), outline(scene)),
      svg.path('M-26-8Q-24-31-13-31Q-2-30-2-8Z', if scene.isLit then '#ffc468' else scene.ink),
      svg.path('M50-12L53-36H59L63-14ZM45-37L56-46L67-37Z', scene.ink),
      svg.line('M46-52L84 10', scene.ink, 1.3),
    ],
    svg.path('M-78-20Q-30-4 30-9Q56-10 76-18Q62 4 36 4H-36Q-62 2-78-20Z', svg.down([timber(scene), scene.ink])),
  ], scale),

  flag(x, y, scale=1, words='', colour='#a83a28'):: function(scene) svg.at(x, y, [shade(scene, 30), pennant(scene, words, colour)], scale),

  // A rail fence, or with `height` above 60 a stockade.
  fence(from, to, y, height=40):: function(scene)
    local step = if height > 60 then 15 else 24, wood = svg.across([scene.tone('#a8824e'), timber(scene)]);
    [
      svg.times((to - from) / step + 1, function(i) svg.at(from + i * step, y, svg.scaled(height / 80, height / 80 * between(scene.seed, i, 0.88, 1.1), svg.path('M-6 0V-68L0-82L6-68V0Z', wood, outline(scene))), turn=between(scene.seed + 1, i, -3, 3))),
      svg.line(svg.d(['M', from - 6, y - height * 0.3, 'H', to + 6, 'm0', -height * 0.35, 'H', from - 6]), timber(scene), 2 + height / 30),
    ],

  stoneLantern(x, y, scale=1):: function(scene) svg.at(x, y, [
    shade(scene, 36),
    svg.path('M-17 0V-7L-6-11V-36L-16-42V-46H-11V-64H11V-46H16V-42L6-36V-11L17-7V0ZM-25-68Q-8-68-3-80Q-6-88 0-90Q6-88 3-80Q8-68 25-68L18-62H-18Z', svg.across(scene.stone), outline(scene)),
    svg.rect(-6, -60, 12, 12, if scene.isLit then '#ffe08a' else scene.ink),
    if scene.isLit then svg.circle(0, -54, 60, svg.halo('#ffc060', 0.5)),
  ], scale),

  lantern(x, y, scale=1):: function(scene) lantern(scene, x, y, scale),  // hangs from (x, y)

  // A sagging string of lanterns between two x at the height y.
  lanterns(from, to, y, count=7, scale=1):: function(scene) [
    svg.line(svg.d(['M', from, y, 'Q', (from + to) / 2, y + 70, to, y]), scene.ink, 1.3),
    svg.times(count, function(i) local t = (i + 0.5) / count; lantern(scene, from + (to - from) * t, y + 140 * t * (1 - t), scale)),
  ],
}
