// The effects of the dialogs that announce a gain, each centred on its origin.
local fx = import 'figures/effects/effect.libsonnet';
local sprites = import 'figures/effects/sprites.libsonnet';
local ink = import 'figures/lib/ink.libsonnet';
local layer = fx.layer;

local amber = '#ffc040';

// A scroll that unrolls, and words that are stamped on it. Both stay.
local banner(words, lift=0) = {
  bounds: [-230, -50 - lift, 460, 100],
  sprites: {
    silk: sprites.sprite(210, 44, ink.fade('silk', [['#d8442f', 1], ['#a01e1c', 1], ['#6c1214', 1]]) + ink.flat('M-208,-41H208V41H-208Z', 'url(#silk)') + ink.line('M-208,-39H208M-208,39H208', ink.gold, 3) + ink.line('M-208,-32H208M-208,32H208', ink.gold, 0.8)),
    roller: sprites.sprite(12, 58, ink.shape('M-5,-55H5V55H-5Z', ink.gold) + ink.shape('M-9,-45H9V45H-9Z', '#b82a22') + ink.band('M-9,-45H9M-9,45H9', ink.gold, 3)),
    words: sprites.sprite(170, 42, ink.fade('gilt', [['#fffbe0', 1], ['#ffdc70', 1], ['#f0a030', 1]]) + ink.at(0, 22, ink.text(words, 62, 'letter-spacing="12" stroke="#4a0e0c" stroke-width="7"') + ink.text(words, 62, 'letter-spacing="12" fill="url(#gilt)"'))),
    star: sprites.star(amber),
  },
  layers: [layer('silk', [[0, { y: -lift, scaleX: 0.04 }], [0.3, { scaleX: 1, ease: 'out' }]])]
          + [layer('roller', [[0, { x: 9 * side, y: -lift }], [0.3, { x: 212 * side, ease: 'out' }]]) for side in [-1, 1]]
          + [layer('words', [[0.1, { y: -lift, scale: 2.2, opacity: 0 }], [0.3, { scale: 0.94, opacity: 1, ease: 'in' }], [0.4, { scale: 1, ease: 'out' }]])]
          + fx.burst('star', 14, 0.3, 0, -lift, 250, 0.6),
};

local luckyCloud =
  ink.flat('M-2 12C-20 14-24-8-8-10C-8-26 16-28 20-13C32-20 44-10 40-1C52 4 62 2 78-4C68 12 50 14 36 11C26 19 8 20-2 12Z', ink.gold)
  + ink.line('M-8-10C2-12 6-2 0 2C-4 4-8 0-5-3M20-13C22-6 16-2 12-5M40-1C36 7 24 7 23 1C23-3 28-4 30-1', '#6c3c14', 1.3);

// A smaller cloud is farther away, and so fainter.
local drifting(side, x, y, scale) = layer('cloud', [
  [0, { x: side * x, y: y, scaleX: side * scale, scaleY: scale, opacity: 0.6 * scale }],
  [1.5, { x: side * (x + 14 * scale) }],
  [3, { x: side * x }],
]);

fx.cast({
  // Clear of the top row of a full box.
  huodedaoju: banner('获得道具', lift=36),
  zhaomuchengong: banner('招募成功'),
  huodeyishou: banner('获得神兽'),

  // The rays repeat every 30 degrees, so the loop shows no seam.
  background_light: {
    loop: true,
    bounds: [-330, -330, 660, 660],
    sprites: {
      dusk: sprites.sprite(100, 100, ink.halo(0, 0, 100, '#7a1c14')),
      rays: sprites.rays(amber),
      glow: sprites.sprite(60, 60, ink.halo(0, 0, 60, '#ffb040', 0.6)),
      cloud: sprites.sprite(132, 64, ink.at(-56, 10, luckyCloud, 2.2)),
      star: sprites.star(amber),
    },
    layers: [
              layer('dusk', [[0, { scaleX: 8.4, scaleY: 5.2 }]]),
              layer('glow', [[0, { scale: 3.6 }], [1.5, { scale: 4.4 }], [3, { scale: 3.6 }]]),
              layer('rays', [[0, { scale: 2.7 }], [3, { turn: 30, ease: 'linear' }]]),
              layer('rays', [[0, { scale: 2, opacity: 0.6 }], [3, { turn: -30, ease: 'linear' }]]),
            ] + [drifting(side, cloud[0], cloud[1], cloud[2]) for side in [-1, 1] for cloud in [[400, 190, 1], [490, 20, 0.7], [420, -150, 0.5]]]
            + fx.times(12, function(i) fx.flash('star', i * 0.17, 1, { x: 230 * std.cos(i * 2.6), y: 190 * std.sin(i * 2.6), scale: 0.2 }, { scale: 0.8, turn: 90 })),
  },

  // Insight gathers from all around and bursts.
  dxgm_xlz: {
    bounds: [-250, -250, 500, 500],
    sprites: { seal: sprites.seal('#58c0ff'), glow: sprites.glow(amber), ring: sprites.ring(amber), star: sprites.star(amber), word: sprites.sprite(64, 64, ink.at(0, 36, ink.text('悟', 104, 'stroke="#b8601c" stroke-width="9"') + ink.text('悟', 104, 'fill="#fff8d8"'))) },
    layers: [fx.flash('seal', 0, 1.3, { scale: 0.6, turn: -200 }, { scale: 2, turn: 0 })]
            + fx.times(14, function(i) fx.dart('star', i * 0.015, 0.5, { x: 320 * std.cos(i * 0.449), y: 320 * std.sin(i * 0.449) }, { x: 0, y: 0 }))
            + [fx.flash('glow', 0.45, 0.7, {}, { scale: 3 }), fx.flash('ring', 0.5, 0.6, {}, { scale: 4.4 }), fx.flash('word', 0.5, 0.8, { scale: 0.5 }, { scale: 1.4 })],
  },
})
