// Looping decorations of the town maps. Each stands on its origin unless it flies.
local fx = import 'figures/effects/effect.libsonnet';
local sprites = import 'figures/effects/sprites.libsonnet';
local ink = import 'figures/lib/ink.libsonnet';
local layer = fx.layer, sprite = sprites.sprite, shape = ink.shape, band = ink.band, line = ink.line, chance = fx.chance;

local still(name) = layer(name, [[0, {}]]);
// Goes from one key to the other and back, `beats` times.
local sway(name, seconds, beats, from, to) = layer(name, [[i * seconds / beats / 2, if i % 2 == 0 then from else to] for i in std.range(0, 2 * beats)]);
// Fades in and out on its way between two places.
local drift(name, start, seconds, from, to, opacity=1) =
  layer(name, [[start, from { opacity: 0, ease: 'linear' }]] + [
    [start + seconds * share, { [field]: from[field] + (to[field] - from[field]) * share for field in std.objectFields(to) } + { opacity: if share < 1 then opacity else 0 }]
    for share in [0.25, 0.65, 1]
  ]);
// Follows `path`, which takes the share of the loop that has passed, and beats its wings.
local flier(name, seconds, beats, path) = layer(name, [[i * seconds / beats / 2, path(i / beats / 2) { scaleY: if i % 2 == 0 then 1 else 0.15, ease: 'linear' }] for i in std.range(0, 2 * beats)]);
local looping(drawings, layers) = { loop: true, density: 2, sprites: drawings, layers: layers };
local butterfly(colour) = sprite(12, 16, shape('M0,0C-14,-6 -8,-18 0,-6C4,-20 16,-10 0,0Z', colour) + band('M-4,0H4', ink.black, 0.4));

fx.cast({
  qizhi6: looping({
    pole: { box: [-20, -232, 40, 236], svg: band('M0,-6V-208', '#6c3424', 4) + shape('M0,-230L5,-212L0,-204L-5,-212Z', ink.gold) + shape('M-17,2L-12,-14H12L17,2Z', '#8c8880') },
    flag: { box: [-2, -56, 112, 112], svg: shape('M0,-52L26,-50L32,-40L52,-40L56,-28L78,-26L80,-14L106,0L80,12L78,24L56,26L52,38L32,38L26,50L0,52Z', ink.gold) + shape('M0,-42Q46,-32 88,0Q46,30 0,42Z', '#b82a22') + ink.at(29, 14, ink.text('武', 40, 'fill="#ffe9a8"')) },
  }, [sway('flag', 1.6, 2, { y: -148, scaleX: 1, turn: -1 }, { scaleX: 0.84, turn: 2 }), still('pole')]),

  luhuo: looping({
    brazier: { box: [-44, -72, 88, 76], svg: band('M-20,-26Q-30,-12 -24,0M20,-26Q30,-12 24,0M0,-22V1M-32,-50C-46,-52 -42,-70 -33,-62M32,-50C46,-52 42,-70 33,-62', '#7c6034', 4) + shape('M-32,-54H32C36,-10 -36,-10 -32,-54Z', '#94743c') + line('M-24,-42h8v6h8v-6h8v6h8v-6h8v6h6', ink.gold, 1.4) + band('M-33,-54H33', '#b8924c', 4) },
    flame: sprites.flame('#f0541c'),
    glow: sprites.glow('#ff9030'),
    ember: sprites.star('#ff8020'),
  }, [sway('glow', 1.2, 2, { y: -76, opacity: 0.45 }, { opacity: 0.7 })]
     + fx.times(3, function(i) sway('flame', 1.2, 4 - i % 2, { x: [-15, 15, 0][i], y: -68 - i * 3, scale: 0.6 + i * 0.12, scaleY: 1, turn: -5 }, { scaleY: 1.25, turn: 5 }))
     + [still('brazier')] + fx.times(4, function(i) drift('ember', i * 0.13, 0.8, { x: i * 10 - 15, y: -90, scale: 0.25 }, { x: i * 18 - 24, y: -170 }))),

  // A gale over the whole window, around its centre.
  kuangfen02: looping({
    wind: sprite(150, 26, ink.blurred(1, line('M-146,12Q-40,-4 70,10C130,16 130,-22 100,-20C84,-16 92,0 104,-6M-90,20Q-20,12 40,20', '#fff', 2))),
    dust: sprites.cloud('#e4d0a4'),
    leaf: sprites.petal('#c8943c'),
  }, fx.times(4, function(i) drift('dust', i * 0.5, 2.5, { x: i * 200 - 800, y: 230 - i % 2 * 110, scaleX: 4, scaleY: 1.2 }, { x: i * 200 + 100 }, 0.25))
     + fx.times(9, function(i) drift('wind', i * 0.3, 1.5, { x: chance(i, 1) * 700 - 800, y: chance(i, 2) * 560 - 300 }, { x: chance(i, 1) * 700 }, 0.55))
     + fx.times(10, function(i) drift('leaf', i * 0.22, 2, { x: -680, y: chance(i, 3) * 600 - 340, turn: 0, scale: 0.45 }, { x: 680, y: chance(i, 4) * 600 - 260, turn: 900 }))),

  deco_lantern: looping({
    post: { box: [-14, -184, 66, 188], svg: band('M0,-4V-178M-8,-168H46M0,-144L24,-168', '#5c3424', 4) + shape('M-12,2L-8,-12H8L12,2Z', '#8c8880') },
    lantern: { box: [-36, -2, 72, 76], svg: ink.halo(0, 32, 34, '#ffc060', 0.7) + line('M0,0V60', ink.red, 1) + shape('M0,54L-4,72H4Z', ink.gold) + shape(ink.ellipse(0, 32, 19, 18), '#e8482e') + line(ink.ellipse(0, 32, 12, 18) + ink.ellipse(0, 32, 4, 18), ink.gold, 0.7) + band('M-7,14H7M-7,50H7', ink.gold, 3) },
  }, [sway('lantern', 3, 1, { x: 40, y: -168, turn: -6 }, { turn: 6 }), still('post')]),

  deco_butterflies: looping({ yellow: butterfly('#f8d04c'), blue: butterfly('#78c4f0') }, [
    flier(['yellow', 'blue'][i], 7, 24, function(t) { x: 80 * std.sin(6.283 * t + i * 2), y: -50 + 26 * std.sin(12.566 * t + i) })
    for i in [0, 1]
  ]),

  deco_birds: looping({ bird: sprite(18, 12, ink.flat('M0,2Q-8,-10 -17,-5Q-8,-5 0,5Q8,-5 17,-7Q8,-10 0,2Z', '#3c4048')) }, fx.times(4, function(i)
    flier('bird', 12, 15 + i, function(t) { x: 260 - 520 * t + i * 34, y: -40 * t + [0, -18, 14, -30][i], scale: 1 - i * 0.12, opacity: std.min(1, 6 * std.min(t, 1 - t)) }))),

  deco_smoke: looping({ puff: sprites.cloud('#f4f0e8') }, fx.times(5, function(i)
    drift('puff', i * 0.5, 3, { x: 0, y: 0, scale: 0.15 }, { x: 24 + i % 2 * 20, y: -140, scale: 0.8 }, 0.55))),
})
