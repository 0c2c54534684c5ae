// Rooms and their furniture, each piece standing on (x, y).
local land = import 'land.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local outline = svg.stroke('#1e120c', 1.2);
local wood(scene) = svg.down([scene.tone('#7a4a2c'), scene.tone('#44261a')]);
local standing(x, y, scale, radius, drawing) = svg.at(x, y, [svg.ellipse(0, 2, radius, radius * 0.14, svg.halo('#000000', 0.6)), drawing], scale);

local jar(scene, x, y, scale, colour) = svg.at(x, y, [
  svg.path('M-11-50H11C34-44 30-10 15 0H-15C-30-10-34-44-11-50Z', svg.radial([svg.lighter(scene.tone(colour), 0.3), svg.darker(scene.tone(colour), 0.45)], 0.35, 0.3, 0.8), outline),
  svg.path('M-11-52Q-14-62 0-62Q14-62 11-52L17-45H-17ZM0-36L11-25L0-14L-11-25Z', scene.tone('#b8382a'), outline),
], scale);

local flames(x, y, scale) = svg.at(x, y, [
  svg.circle(0, -20, 130, svg.halo('#ff8a30', 0.55)),
  svg.path('M-26 0Q-34-20-18-36Q-16-24-10-24Q-12-48 4-62Q2-42 14-32Q20-36 20-44Q36-20 26 0Z', svg.down(['#f0481c', '#ffb038'])),
  svg.path('M-13 0Q-16-14-2-32Q0-18 10-14Q16-6 12 0Z', '#fff0a8'),
], scale);

// A small ink landscape that fills a box from the origin.
local painting(scene, width, height) = svg.clipped(svg.rect(0, 0, width, height, '#000000'), [
  svg.rect(0, 0, width, height, scene.tone('#f0e2bc')),
  svg.circle(width * 0.74, height * 0.2, height * 0.07, '#d8603c'),
  svg.at(0, 0, land.range(400, 340, 0.8, std.max(2, std.floor(width / height * 2)))(scene { width: width * 420 / height, mist: scene.tone('#f0e2bc') }), height / 420),
]);

{
  // Wall, lattice windows, columns, beams and a floor from y downwards: 'boards' or 'paved'.
  room(y=430, floor='boards', pillars='#9a3022', wall='#d8c298'):: function(scene)
    local bay = scene.width / 5, dark = scene.tone('#3e2418'), boards = [scene.tone('#9a6a40'), scene.tone('#482c1c')];
    local colours = if floor == 'boards' then boards else scene.stone;
    local window(x) = svg.at(x, 130, [
      svg.rect(-84, 0, 168, y - 240, svg.radial(['#fff4d0', '#e8bc74'], radius=0.75), 0, svg.stroke(dark, 8)),
      svg.clipped(svg.rect(-84, 0, 168, y - 240, '#000000'), svg.times((y - 240) / 42 + 1, function(row) svg.times(4, function(i)
        svg.at(i * 42 - 63, row * 42 + 21, svg.line('M-21-21H21V21M-10-10H10V10H-10ZM0-21V-10M0 10V21M-21 0H-10M10 0H21', dark, 2))))),
      svg.circle(0, (y - 240) / 2, 190, svg.halo('#ffe0a0', 0.25)),
    ]);
    [
      svg.rect(0, 0, scene.width, y, svg.down([svg.darker(scene.tone(wall), 0.6), scene.tone(wall), svg.darker(scene.tone(wall), 0.2)])),
      [window(bay * i) for i in [0.5, 4.5]],
      svg.rect(0, y - 76, scene.width, 76, wood(scene), 0, outline),
      svg.times(15, function(i) svg.rect(i * bay / 3 + 10, y - 62, bay / 3 - 20, 46, '#000000', 3, ' fill-opacity=".18"' + svg.stroke(scene.tone('#94663c'), 1.2))),
      svg.rect(0, y, scene.width, scene.height - y, svg.down(colours)),
      land.paving(scene, y, colours, if floor == 'boards' then 34 else 90, if floor == 'boards' then 2 else 7),
      svg.rect(0, y, scene.width, 50, svg.down([[0, '#000000', 0.45], [1, '#000000', 0]])),
      svg.ellipse(scene.width / 2, y + 130, 560, 130, svg.halo('#ffd898', 0.3)),
      svg.rect(0, 0, scene.width, 46, dark),
      svg.rect(-2, 46, scene.width + 4, 32, svg.down([scene.tone('#2f7470'), scene.tone('#1c4448')]), 0, svg.stroke(scene.tone('#c8a050'), 2)),
      svg.times(20, function(i) svg.at(i * bay / 4 + 14, 70, svg.line('M0 0V-16H26V-5H10V-10M0 0H36V-16', scene.tone('#d8b060'), 1.6))),
      [svg.at(bay * i, 0, [
        svg.mirrored(svg.path('M16 78H74Q70 94 52 92Q48 110 32 106Q30 124 16 128Z', scene.tone('#b88c40'), outline)),
        svg.rect(-17, 0, 34, y + 14, svg.across([svg.darker(scene.tone(pillars), 0.3), svg.lighter(scene.tone(pillars), 0.1), svg.darker(scene.tone(pillars), 0.55)])),
        svg.rect(-25, y + 4, 50, 22, svg.across(scene.stone), 9, outline),
      ]) for i in [0, 1, 4, 5]],
    ],

  carpet(x, y, width=420, depth=220, colour='#8e2a20'):: function(scene)
    local shape(inset) = [[x - width / 2 + inset, y + inset * 0.5], [x + width / 2 - inset, y + inset * 0.5], [x + width * 0.8 - inset * 1.6, y + depth - inset * 0.7], [x - width * 0.8 + inset * 1.6, y + depth - inset * 0.7]];
    local thread = scene.tone('#d8b060');
    [
      svg.polygon(shape(0), svg.down([svg.darker(scene.tone(colour), 0.25), scene.tone(colour)])),
      svg.polygon(shape(16), 'none', svg.stroke(thread, 3) + svg.opacity(0.7)),
      svg.at(x, y + depth / 2, svg.scaled(width / 300, depth / 320, svg.faded(0.45, [svg.ring(0, 0, 100, thread, 3), svg.around(8, svg.line('M0-20Q36-56 0-92Q-36-56 0-20', thread, 2.4))]))),
    ],

  // A painted folding screen.
  foldingScreen(x, y, scale=1):: function(scene) standing(x, y, scale, 260, [
    svg.rect(-206, -216, 412, 210, wood(scene), 4, outline),
    svg.at(-196, -206, painting(scene, 392, 170)),
    svg.line('M-98-212V0M0-212V0M98-212V0M-202-20V0M202-20V0', scene.tone('#44261a'), 6),
  ]),

  // A scroll that hangs from (x, y), with words down it or else a landscape.
  hangingScroll(x, y, scale=1, words=''):: function(scene)
    local height = if words == '' then 190 else std.length(words) * 40 + 40, width = if words == '' then 110 else 58;
    svg.at(x, y, [
      svg.rect(-width / 2, 0, width, height, scene.tone('#6c7c6c'), 0, outline),
      if words == '' then svg.at(7 - width / 2, 14, painting(scene, width - 14, height - 28)) else svg.rect(-23, 12, 46, height - 24, scene.tone('#f0e2bc')),
      svg.times(std.length(words), function(i) svg.text(0, 40 + i * 40, words[i], 34, '#241812')),
      svg.line(svg.d(['M', -width / 2 - 4, 0, 'h', width + 8, 'm0', height, 'h', -width - 8]), '#2e1a10', 6),
    ], scale),

  signboard(x, y, words, size=40):: function(scene) [
    svg.rect(x - (std.length(words) + 1.2) * size / 2, y - size * 0.8, (std.length(words) + 1.2) * size, size * 1.6, '#1e1618', 4, svg.stroke('#c8a050', 4)),
    svg.text(x, y, words, size, '#f4d47c'),
  ],

  table(x, y, scale=1):: function(scene) standing(x, y, scale, 130, [
    svg.mirrored(svg.path('M-78-58H0V-48H-52Q-64-46-64-32V0H-74Q-80-30-78-58Z', wood(scene), outline)),
    svg.path('M-76-74H76L92-62V-56H-92V-62Z', wood(scene), outline),
    svg.path('M-12-68Q-22-84-6-90H4Q14-88 15-80L24-88L16-70Q2-64-12-68ZM34-74H48L45-66H37ZM-48-74H-34L-37-66H-45Z', scene.tone('#b8d8c8'), outline),
  ]),

  // Shelves of books and jars.
  shelf(x, y, scale=1):: function(scene) standing(x, y, scale, 120, [
    svg.rect(-80, -230, 160, 230, scene.tone('#2a1810'), 0, svg.stroke(scene.tone('#6c4226'), 8)),
    svg.times(4, function(row) [
      svg.times(3, function(i)
        local px = (i - 1) * 48, py = -8 - row * 56, pick = svg.random(scene.seed + row, i);
        if pick < 0.5 then jar(scene, px, py, 0.62, ['#7ca898', '#8a5a34', '#c8d0d8'][i])
        else svg.times(2 + pick * 3, function(book) svg.rect(px - 19 + (book & 1) * 3, py - 8 - book * 8, 36, 7, scene.tone('#e0d0a8'), 1, svg.stroke(scene.tone('#34507c'), 2)))),
      svg.rect(-80, -8 - row * 56, 160, 7, wood(scene)),
    ]),
  ]),

  jars(x, y, scale=1):: function(scene) standing(x, y, scale, 100, [jar(scene, 0, -6, 1.3, '#6a4228'), jar(scene, -46, 2, 0.95, '#8a5a34'), jar(scene, 44, 4, 0.8, '#4c5a50')]),

  weaponRack(x, y, scale=1):: function(scene) standing(x, y, scale, 110, [
    svg.times(4, function(i) svg.at(i * 36 - 54, 0, [
      svg.line('M0-8V-150', scene.tone('#6c4226'), 4),
      svg.path(['M0-192L8-164L0-150L-8-164Z', 'M-3-150V-176L6-200Q20-172 6-150Z', 'M0-194L4-172Q14-174 12-188Q24-166 3-156H-3Q-24-166-12-188Q-14-174-4-172Z', 'M0-188L4-174L20-184Q28-166 20-150L0-160Z'][i], svg.across([scene.tone('#f4f8fa'), scene.tone('#7c8c98')]), outline),
      svg.path('M-3-152H3L8-132H-8Z', scene.tone('#c03424')),
    ])),
    svg.line('M-78 0V-112M78 0V-112M-86-100H86M-86-16H86', scene.tone('#7a2a1c'), 8),
  ]),

  furnace(x, y, scale=1):: function(scene) standing(x, y, scale, 170, [
    svg.path('M-110 0V-120L-46-190V-330H46V-190L110-120V0Z', svg.across([scene.stone[0], svg.darker(scene.stone[1], 0.3)]), outline),
    svg.line('M-110-30H110M-110-60H110M-110-90H110M-110-120H110M-80-154H80M-46-190H46M-46-225H46M-46-260H46M-46-295H46M-80 0v-30M84-30v-30M-84-60v-30M76-90v-30M-20-120v-34M24-154v-36M0-190v-35M-14-260v-35', '#1e120c', 1.3, svg.opacity(0.4)),
    svg.path('M-56-14V-60A56 48 0 0 1 56-60V-14Z', svg.down(['#300c06', '#d8501c']), svg.stroke(scene.stone[1], 7)),
    flames(0, -17, 1.3),
  ]),

  anvil(x, y, scale=1):: function(scene) standing(x, y, scale, 80, [
    svg.rect(-36, -36, 72, 36, wood(scene), 6, outline),
    svg.path('M-66-76H46V-62Q20-60 18-48L30-36H-30L-18-48Q-20-60-36-62Q-56-64-66-76Z', svg.down([scene.tone('#aab4bc'), scene.tone('#30363e')]), outline),
    svg.line('M-24-79H34', '#ffa040', 4),
  ]),

  // A bronze tripod for incense or elixirs.
  cauldron(x, y, scale=1):: function(scene)
    local bronze = svg.radial([scene.tone('#d8b468'), scene.tone('#54401e')], 0.35, 0.3, 0.8);
    standing(x, y, scale, 90, [
      svg.blurred(3, svg.line('M0-136C-26-160 24-180-4-206S10-240 4-256', '#ffffff', 6, svg.opacity(0.35))),
      svg.mirrored([svg.path('M-40-44Q-52-20-40-6L-48 0H-28Q-32-18-18-34Z', bronze, outline), svg.line('M-46-80Q-70-84-64-114H-52', scene.tone('#94743a'), 7)]),
      svg.path('M-8-34L-7 4H7L8-34ZM-44-94Q-34-120-8-124Q-12-138 0-138Q12-138 8-124Q34-120 44-94Z', bronze, outline),
      svg.path('M-50-96H50V-86H44C70-50 36-28 0-28C-36-28-70-50-44-86H-50Z', bronze, outline),
      svg.line('M-44-72H44M-36-48v-14h14v8h-7M36-48v-14h-14v8h7', '#3a2a12', 1.8),
      svg.circle(0, -54, 10, svg.radial(['#fff0a8', '#e8581c']), outline),
    ]),

  campfire(x, y, scale=1):: function(scene) standing(x, y, scale, 70, [svg.line('M-34 2L30-12M34 2L-30-12', scene.tone('#44261a'), 9), flames(0, -8, 0.9)]),
}
