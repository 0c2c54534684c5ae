// Sky, mountains, water and ground.
local svg = import 'pictures/lib/svg.libsonnet';

local between = svg.between;
local dots(points, colour, size, more='') = svg.line(std.join('', ['M' + p[0] + ' ' + p[1] + 'h.1' for p in points]), colour, size, more);
local scatter(seed, count, width, top, bottom) = svg.times(count, function(i) [between(seed, i, 0, width), between(seed + 1, i, top, bottom)]);

// Ink that has run a little and dried in streaks.
local washed(seed, drawing) = svg.filtered(
  0.05,
  '<feTurbulence type="fractalNoise" baseFrequency=".035 .014" numOctaves="4" seed="' + std.floor(seed) + '" result="n"/>'
  + '<feDisplacementMap in="SourceGraphic" scale="13" xChannelSelector="R" yChannelSelector="G" result="d"/>'
  + '<feColorMatrix in="n" values="0 0 .9 0 .05 0 0 .9 0 .05 0 0 .8 0 .1 0 0 0 0 1"/>'
  + '<feBlend in2="d" mode="soft-light"/><feComposite in2="d" operator="in"/>',
  drawing
);

// The filters pull a drawing away from the picture's edges, so one that must reach them lies on a plain copy.
local backed(effect, drawing) = local plain = svg.group('', drawing); [plain, effect(plain)];

// One rock mass about the origin, which fades into the mist at its foot.
local crag(scene, seed, width, height, colour, detail) =
  local steps = 26, summit = between(seed, 0, -0.25, 0.25);
  local ridge = svg.times(steps + 1, function(i)
    local t = 2 * i / steps - 1, u = if t < summit then (summit - t) / (1 + summit) else (t - summit) / (1 - summit);
    local rise = (1 - u) * 0.35 + 0.65 * std.exp(-std.pow(u * 1.9, 3)) * (1 - u * u);
    [t * width / 2 + between(seed + 2, i, -1, 1) * width * 0.012, -height * rise * (1 + 0.05 * std.sin(t * 11 + seed) + between(seed + 1, i, -0.02, 0.02))]);
  local stroke = svg.down([[0, scene.ink, 0.6 * detail], [0.7, scene.ink, 0]]);
  local fold(i) =
    local from = ridge[7 + i * 2], lean = from[0] * 0.16 + between(seed + 3, i, -0.04, 0.04) * width, drop = -from[1] * between(seed + 4, i, 0.12, 0.24);
    svg.d(['M', from[0], from[1] + 3, 'q', -lean * 0.5, drop * 0.6, lean * 0.3, drop, 't', lean * 0.6, drop, 't', lean, drop]);
  local top = if scene.isSnowy then [[0, '#ffffff'], [0.14, '#f0f5fa'], [0.3, colour]] else [[0, svg.mix(colour, scene.ink, 0.25 * detail)], [0.22, colour]];
  local shadowed = ridge[std.floor((summit + 1) * steps / 2):];
  [
    svg.polygon(ridge, svg.down(top + [[0.68, svg.mix(colour, scene.mist, 0.66)], [0.86, svg.mix(colour, scene.mist, 0.9), 0.85], [1, scene.mist, 0]])),
    svg.polygon(
      shadowed + svg.times(6, function(i) [shadowed[0][0] + width * (0.14 - i * 0.026 + between(seed + 5, i, -0.04, 0.04)), -height * i / 6]),
      svg.down([[0, scene.ink, 0.1 + 0.22 * detail], [0.8, scene.ink, 0]])
    ),
    if detail > 0.3 then [
      svg.line(svg.through(ridge), stroke, 1.8),
      svg.line(std.join('', svg.times(7, fold)), stroke, 1.2),
      svg.path(std.join('', svg.times(16, function(i)
        local p = ridge[7 + std.floor(between(seed + 6, i, 0, 13))];
        svg.d(['M', p[0] * between(seed + 7, i, 0.8, 0.94) - 3, p[1] + between(seed + 8, i, 4, 10), 'l3.5', -7 - 7 * detail, 'l3.5', 7 + 7 * detail, 'z']))), svg.mix(colour, scene.ink, 0.6), svg.opacity(0.8)),
    ],
  ];

// A summit with lower shoulders in front of it.
local massif(scene, seed, x, y, width, height, nearness) =
  local colour = if nearness < 0.3 then svg.mix(scene.far, scene.mist, 0.4 - nearness) else svg.mix(scene.far, scene.near, (nearness - 0.3) / 0.7);
  local side = if svg.random(seed, 9) < 0.5 then -1 else 1;
  local shoulders = [[0, 1, 1], [0.24, 0.66, 0.7], [-0.22, 0.6, 0.5], [0.06, 0.55, 0.32]];
  svg.times(if nearness < 0.3 then 2 else if nearness < 0.7 then 3 else 4, function(i)
    svg.at(x + side * shoulders[i][0] * width, y + i * 5, crag(scene, seed + i * 3.3, width * shoulders[i][1], height * shoulders[i][2], colour, nearness)));

local mist(y, height=70, strength=0.85) = function(scene) svg.times(7, function(i)
  svg.ellipse(scene.width * i / 6, y + between(scene.seed, i, -0.3, 0.3) * height, between(scene.seed + 1, i, 220, 360), height * between(scene.seed + 2, i, 0.6, 1.1), svg.halo(scene.mist, strength)));

local range(y, height, nearness=0.5, count=5) = function(scene)
  local chain = svg.times(count, function(i) massif(
    scene,
    scene.seed + i * 1.7,
    scene.width * (i + between(scene.seed, i, -0.25, 0.25)) / std.max(1, count - 1),
    y,
    scene.width / count * between(scene.seed + 1, i, 1.3, 1.9),
    height * between(scene.seed + 2, i, 0.55, 1),
    nearness
  ));
  if nearness < 0.3 then chain else washed(scene.seed, chain);

// Slabs or boards in rows that widen towards the viewer.
local paving(scene, y, colours, slab, rows) =
  local depth = scene.height - y, middle = scene.width / 2, columns = std.ceil(middle / slab) + 1;
  local level(row) = local t = row / rows; t * 0.45 + t * t * 0.55;
  local corner(column, t) = [middle + column * slab * (1 + 1.5 * t), y + depth * t];
  local joint = svg.stroke(svg.darker(colours[1], 0.35), 1.2) + ' stroke-opacity=".32" fill-opacity="';
  svg.times(rows, function(row) svg.times(2 * columns, function(i)
    local column = i - columns + (row & 1) * 0.5, back = level(row), front = level(row + 1), tone = between(scene.seed + row, i, -0.09, 0.11);
    if std.abs(column + 0.5) - 0.5 < middle / slab / (1 + 1.5 * back) then svg.polygon(
      [corner(column, back), corner(column + 1, back), corner(column + 1, front), corner(column, front)],
      if tone < 0 then '#000000' else '#ffffff',
      joint + std.abs(tone) + '"'
    )));

local tufts(scene, y, count, colour) = svg.times(count, function(i)
  local t = svg.random(scene.seed + 7, i);
  svg.at(between(scene.seed + 8, i, 0, scene.width), y + 10 + t * (scene.height - y), svg.path('M-3 0Q-5-7-11-11Q-3-8-1-2Q-1-10 1-16Q2-8 2-2Q5-9 11-10Q5-6 4 0Z', colour, svg.opacity(0.55)), 0.45 + t * 0.8));

local pebbles(scene, y, count, colours) = svg.times(count, function(i)
  local t = svg.random(scene.seed + 5, i);
  svg.at(between(scene.seed + 6, i, 0, scene.width), y + 14 + t * (scene.height - y), [
    svg.ellipse(2, 1, 8, 2, '#000000', svg.opacity(0.15)),
    svg.path('M-6 1Q-5-5 1-5Q6-4 6 1Z', svg.down(colours)),
  ], 0.4 + t * svg.random(scene.seed, i) * 1.3));

{
  sun(x, y, radius=52, colour='#e2573a'):: function(scene) [
    svg.circle(x, y, radius * 5, svg.halo('#ffe2a8', 0.6)),
    svg.circle(x, y, radius, svg.down([[0, colour, 0.92], [1, svg.mix(colour, '#ffc880', 0.6), 0.8]])),
  ],

  moon(x, y, radius=56):: function(scene) [
    svg.circle(x, y, radius * 4.5, svg.halo('#cfe2ff', 0.45)),
    svg.circle(x, y, radius, svg.radial(['#fffdf0', '#f2e8c4'], 0.4, 0.35, 0.7)),
    svg.at(x, y, [svg.circle(p[0], p[1], p[2], svg.halo('#b8b498', 0.45)) for p in [[-0.3, -0.2, 0.45], [0.35, 0.3, 0.4], [0.2, -0.45, 0.25]]], radius),
  ],

  stars(bottom=300):: function(scene) [
    dots(scatter(scene.seed, 70, scene.width, 0, bottom), '#dce8ff', 1.4, svg.opacity(0.6)),
    dots(scatter(scene.seed + 3, 18, scene.width, 0, bottom * 0.8), '#ffffff', 2.4),
  ],

  // Long thin clouds about the height y.
  clouds(y=130, count=6):: function(scene) svg.rough(34, '.008 .06', svg.times(count * 2, function(i) svg.ellipse(
    between(scene.seed, i, 0, scene.width), y + between(scene.seed + 1, i, -70, 70), between(scene.seed + 2, i, 140, 300), between(scene.seed + 3, i, 12, 28), svg.halo(svg.lighter(scene.mist, 0.25), 0.8)
  ))),

  // A sea of billowing cloud from y downwards.
  cloudSea(y):: function(scene) backed(function(plain) svg.rough(26, '.018 .03', plain), svg.times(4, function(row)
    local lit = svg.down([[0, svg.lighter(scene.mist, 0.5), 0.75], [0.2, scene.mist, 0.7], [0.55, svg.mix(scene.mist, scene.far, 0.6), 0.5], [1, scene.mist, 0]]);
    svg.times(11 - row, function(i) svg.ellipse(
      scene.width * (i + between(scene.seed + row, i, -0.3, 0.3)) / (10 - row), y + 50 + row * (scene.height - y) / 3.6 + between(scene.seed + row + 5, i, -16, 22), 100 + row * 22, 44 + row * 12, lit
    )))),

  mist:: mist,

  // A chain of mountains whose feet are at y; `nearness` runs from 0 (a pale outline) to 1 (dark and detailed).
  range:: range,
  peak(x, y, width, height, nearness=0.8):: function(scene) washed(scene.seed, massif(scene, scene.seed, x, y, width, height, nearness)),

  // The usual distance: three ranges with mist between them, down to y.
  mountains(y=430, height=320):: function(scene) [
    range(y - 40, height, 0.1, 6)(scene),
    range(y - 5, height * 0.85, 0.5, 5)(scene { seed: scene.seed + 11 }),
    mist(y - 40, 50, 0.6)(scene),
    range(y + 25, height * 0.55, 0.85, 4)(scene { seed: scene.seed + 23 }),
  ],

  dunes(y, height=90):: function(scene) svg.times(9, function(i)
    local w = between(scene.seed, i, 260, 420), h = height * between(scene.seed + 1, i, 0.6, 1), haze = 0.5 - i * 0.055;
    svg.at(std.modulo(i * 0.382 + svg.random(scene.seed, 99), 1) * scene.width, y - 40 + i * 7, svg.scaled(w / 100, h / 100, [
      svg.path('M-100 10C-50-10-30-90 0-100C30-80 50-10 110 10Z', svg.down([svg.mix(svg.mix(scene.earth[0], scene.earth[1], 0.3), scene.mist, haze), scene.earth[0]])),
      svg.path('M0-100C30-80 50-10 110 10H4C34-30-12-56 0-100Z', svg.down([[0, scene.near, 0.7 - haze], [1, scene.earth[1], 0]])),
    ]))),

  waterfall(x, top, bottom, width=34):: function(scene) [
    svg.rough(7, '.12 .015', [
      svg.path(svg.d(['M', x - width * 0.3, top, 'h', width * 0.6, 'L', x + width * 0.6, bottom, 'h', -width * 1.2, 'z']), svg.down([[0, '#ffffff', 0], [0.08, '#f4fbfa', 0.85], [1, scene.mist, 0.9]])),
      svg.times(6, function(i) svg.rect(x + (i - 3) * width * 0.13, top + between(scene.seed, i, 0.05, 0.3) * (bottom - top), 1.4, (bottom - top) * 0.55, scene.far, 0, svg.opacity(0.5))),
    ]),
    svg.ellipse(x, bottom, width * 3, width * 1.2, svg.halo(svg.lighter(scene.mist, 0.4))),
  ],

  // Water from y down to `bottom`, by default the picture's.
  water(y, bottom=null):: function(scene)
    local depth = (if bottom == null then scene.height else bottom) - y;
    local ripples(seed, colour, opacity) = svg.path(std.join('', svg.times(46, function(i)
      local t = svg.random(seed, i), reach = between(seed + 1, i, 20, 70) * (0.6 + t);
      svg.d(['M', between(seed + 2, i, -60, scene.width), y + 8 + t * (depth - 8), 'q', reach, -1.5 - 2.5 * t, 2 * reach, 0, 'z']))), colour, svg.opacity(opacity));
    [
      svg.rect(0, y - 12, scene.width, depth + 12, svg.down([[0, scene.water[0], 0], [18 / (depth + 12), scene.water[0]], [1, scene.water[1]]])),
      svg.times(6, function(i) svg.ellipse(between(scene.seed + 9, i, 0, scene.width), y + depth * 0.22, 170, depth * 0.2, svg.halo(scene.near, 0.2))),
      ripples(scene.seed, svg.lighter(scene.mist, 0.4), 0.65),
      ripples(scene.seed + 4, scene.near, 0.22),
    ],

  // The ground from y downwards: 'earth' (also sand and snow, by the mood), 'grass', 'path' (earth through grass) or 'paved'.
  ground(y, kind='earth'):: function(scene)
    local colours = { earth: scene.earth, grass: scene.grass, path: scene.grass, paved: scene.stone }[kind];
    local depth = scene.height - y;
    local blotches = svg.times(22, function(i)
      local t = svg.random(scene.seed, i);
      svg.ellipse(between(scene.seed + 1, i, 0, scene.width), y + 24 + t * depth, 120 + t * 180, 10 + t * 24, svg.halo(if (i & 1) == 0 then svg.darker(colours[1], 0.2) else svg.lighter(colours[0], 0.25), 0.42)));
    if kind == 'paved' then [
      svg.rect(0, y, scene.width, depth, svg.down(colours)),
      paving(scene, y, colours, 74, std.ceil(depth / 34)),
      blotches,
      svg.rect(0, y, scene.width, 26, svg.down([[0, scene.ink, 0.25], [1, scene.ink, 0]])),
    ] else [
      svg.rect(0, y + 2, scene.width, depth, svg.down([colours[0], svg.mix(colours[0], colours[1], 0.9)])),
      svg.rough(22, '.008 .07', [
        svg.rect(-40, y - 5, scene.width + 80, 30, svg.mix(scene.grass[1], scene.mist, 0.3)),
        svg.rect(-40, y + 2, scene.width + 80, depth + 40, svg.down(colours)),
        if kind == 'path' then svg.ellipse(scene.width / 2, y + depth * 0.52, scene.width * 0.8, depth * 0.33, svg.down([scene.earth[0], svg.mix(scene.earth[0], scene.earth[1], 0.7)])),
        blotches,
      ], std.floor(scene.seed)),
      pebbles(scene, y, 26, scene.stone),
      tufts(scene, y, if kind == 'earth' then 22 else 80, svg.darker(scene.grass[1], 0.25)),
    ],
  paving:: paving,

  rock(x, y, scale=1):: function(scene)
    local shades = [svg.mix(scene.stone[0], scene.near, if scene.isSnowy then 0 else 0.22), svg.mix(scene.stone[1], scene.near, 0.4), svg.mix(scene.stone[1], scene.ink, 0.65)];
    local boulder = [
      svg.path('M-52 0L-46-30L-30-42L-22-66L6-74L28-58L34-34L50-20L54 0Q0 8-52 0Z', svg.linear(shades, 0.3, 0, 0.6, 1), svg.stroke(scene.ink, 1.8)),
      svg.path('M6-74L28-58L34-34L50-20L54 0L14 3L18-28L4-46Z', scene.ink, svg.opacity(0.25)),
      svg.line('M-30-42L-18-34L-20-12M4-46L-8-40M18-28L34-34M-42-20l8 6', scene.ink, 1.3, svg.opacity(0.6)),
      dots([[-22, -65], [-16, -69], [-27, -58], [26, -58], [-44, -31], [-38, -36]], scene.leaves[1], 6),
    ];
    svg.at(x, y, [
      svg.ellipse(6, 4, 110, 16, svg.halo(scene.ink, 0.5)),
      svg.rough(7, 0.05, svg.scaled(if svg.random(scene.seed, 0) < 0.5 then 1 else -1, between(scene.seed, 1, 0.8, 1.15), [boulder, svg.at(-48, 6, boulder, 0.5), svg.at(52, 8, boulder, 0.3)])),
    ], scale),

  // A solid spur that reaches from the left or right edge to x, with its flat top at y.
  cliff(x, y, side='left'):: function(scene)
    local face = 'M-900-6Q-300-22-120-6L-20-4L6 6L-14 36L-52 58L-60 110L-104 150L-96 220L-140 300L-120 520H-900Z';
    svg.at(x, y, svg.scaled(if side == 'left' then 1 else -1, 1, backed(function(plain) washed(scene.seed, plain), [
      svg.path(face, svg.down([[0, svg.mix(scene.near, scene.ink, 0.35)], [0.35, svg.mix(scene.near, scene.ink, 0.75)], [1, scene.ink]]), svg.stroke(scene.ink, 3)),
      svg.times(16, function(i) svg.at(-50 - i * 34 - between(scene.seed, i, 0, 30), between(scene.seed + 1, i, 14, 60), [
        svg.path('M0 0L-30 8L-44 60L-70 96L-66 170L-40 104L-16 66Z', svg.down([[0, scene.far, 0.4], [1, scene.far, 0]])),
        svg.line('M0 0L-16 66L-40 104L-60 160', scene.ink, 2, svg.opacity(0.6)),
      ], between(scene.seed + 2, i, 0.5, 1.2))),
      svg.path('M-900-8Q-300-24-120-8L-20-6L6 5Q-60 20-130 12Q-300 34-900 26Z', svg.down([svg.mix(scene.grass[1], scene.grass[0], 0.4), scene.leaves[0]])),
    ]))),

  // Rock all around the picture, with stalactites.
  cave():: function(scene) backed(function(plain) washed(scene.seed, plain), svg.times(3, function(layer)
    local reach = 210 - layer * 70, seed = scene.seed + layer, colour = svg.mix(scene.far, scene.ink, 0.3 + layer * 0.3);
    local roof = svg.times(49, function(i) local t = i / 24 - 1; [scene.width * i / 48, reach * (0.25 + t * t * 0.7) + (i & 1) * std.pow(svg.random(seed, i), 2) * 130]);
    local wall = svg.times(12, function(i) [reach * (0.55 + 1.6 * std.pow(i / 11 - 0.55, 2)) + between(seed, i, -22, 22), (390 + layer * 110) * i / 11]);
    [
      svg.polygon([[-30, -30]] + roof + [[scene.width + 30, -30]], colour),
      svg.mirrored(svg.polygon([[-30, -30]] + wall + [[-30, 430 + layer * 130]], colour), scene.width / 2),
    ])),

  crystals(x, y, scale=1, colour='#6fe0d8'):: function(scene) svg.at(x, y, [
    svg.circle(0, -30, 120, svg.halo(colour, 0.45)),
    [svg.at(c[0], 0, [
      svg.path('M-8 0L-11-52L0-70L11-52L8 0Z', svg.down([svg.lighter(colour, 0.6), svg.darker(colour, 0.45)])),
      svg.path('M0-70L11-52L8 0H1L2-50Z', '#000000', svg.opacity(0.22)),
    ], c[1], c[2]) for c in [[-12, 0.7, -32], [12, 0.8, 24], [0, 1.1, -4], [22, 0.45, 55]]],
  ], scale),

  birds(x, y, count=6):: function(scene) svg.times(count, function(i) svg.at(
    x + i * 24 + between(scene.seed, i, -10, 10),
    y + between(scene.seed + 1, i, -22, 22) - i * 5,
    svg.path('M-11-3Q-4-6 0 0Q5-8 12-6Q5-4 0 3Q-4-3-11-3Z', scene.ink, svg.opacity(0.7)),
    between(scene.seed + 2, i, 0.5, 1)
  )),

  crane(x, y, scale=1, turn=0):: function(scene)
    local white = scene.tone('#fffdf6'), edge = svg.stroke(scene.ink, 0.5);
    local wing = [
      svg.path('M6-6L34-14L26-19L38-26L28-29L37-40L22-36L0-20Z', scene.ink),
      svg.path('M-12-2Q-16-26 4-40Q20-52 44-62L34-50L40-50L29-42Q20-22 12-2Z', white, edge),
    ];
    svg.at(x, y, [
      svg.at(-4, 0, wing, 0.85, -32),
      svg.line('M20 4L62 14M20 6L58 20', scene.ink, 1.2),
      svg.path('M16-3L38 2L30 5L35 9L16 8Z', scene.ink),
      svg.path('M-22-1Q-4-10 24 1Q4 14-22 3Z', white, edge),
      svg.line('M-20 1Q-34 2-48-6', scene.ink, 3.4),
      svg.path('M-46-9Q-52-11-54-8L-68-8L-53-5Q-48-2-45-5Z', white, edge),
      svg.circle(-50, -9.5, 1.9, '#d8301e'),
      wing,
    ], scale, turn),

  snowfall():: function(scene) [dots(scatter(scene.seed + size, 260 / size, scene.width, 0, scene.height), '#ffffff', size, svg.opacity(0.8)) for size in [2, 3.5, 5.5]],

  // Fireflies, or sparks if red.
  fireflies(top=250, bottom=600, colour='#eaff9a'):: function(scene)
    local glow = svg.halo(colour, 0.6);
    [[svg.circle(p[0], p[1], 9, glow), svg.circle(p[0], p[1], 1.5, svg.lighter(colour, 0.5))] for p in scatter(scene.seed, 34, scene.width, top, bottom)],

  light(x, y, radius, colour='#ffd48a', strength=0.5):: function(scene) svg.circle(x, y, radius, svg.halo(colour, strength)),
}
