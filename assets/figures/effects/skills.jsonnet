// Skill effects. The origin is at the target's feet, the blow comes from the right, and it lands after `hit` seconds.
local fx = import 'figures/effects/effect.libsonnet';
local sprites = import 'figures/effects/sprites.libsonnet';
local flash = fx.flash, dart = fx.dart, times = fx.times, chance = fx.chance;

local hit = 0.3, chest = -90;

// Draws just the sprites that its layers name, in one colour unless `others` gives theirs.
local skill(colour, layers, others={}) = {
  layers: layers,
  sprites: { [name]: sprites[name](if name in others then others[name] else colour) for name in std.set([layer.sprite for layer in layers]) },
};
local impact = [flash('glow', hit - 0.03, 0.35, { y: chest, scale: 0.5 }, { scale: 1.5 })] + fx.burst('spark', 9, hit, 0, chest, 150, 0.4);
local groundRing(start, size=2) = flash('ring', start, 0.5, { scaleX: 0.4, scaleY: 0.12 }, { scaleX: size, scaleY: size * 0.28 });
local airRing(start, size) = flash('ring', start, 0.42, { y: chest, scale: 0.3 }, { scale: size });
local cut(start, x, turn, length=1.2) = flash('cut', start, 0.45, { x: x, y: chest, turn: turn, scaleX: 0.1, scaleY: 1.5 }, { scaleX: length, scaleY: 1 });

fx.cast({
  fx_slash: skill('#38a0ff', impact + [cut(0.1, 0, -40), cut(0.24, 0, 38)]),
  fx_thrust: skill('#ff8a24', impact + times(4, function(i) dart('lance', i * 0.06, 0.18 + i * 0.06, { x: 280, y: chest + [-30, 26, 0, -12][i] }, { x: 10 })) + [flash('ring', hit, 0.4, { y: chest, scaleX: 0.2, scaleY: 0.5 }, { x: -60, scaleX: 0.5, scaleY: 1.4 })]),
  fx_crescent: skill('#f0b020', impact + times(3, function(i) dart('crescent', i * 0.06, hit + i * 0.06, { x: 260, y: chest, scale: 0.5 }, { x: i * 34 - 30, scale: 1.2 - i * 0.25 }))),
  fx_palm: skill('#ffa818', [airRing(hit, 2), airRing(hit + 0.12, 1.5)] + impact + [dart('palm', 0, hit, { x: 190, y: chest, scale: 0.4, turn: -25 }, { x: 0, scale: 1.3, turn: -8 }), flash('palm', hit, 0.45, { y: chest, scale: 1.3, turn: -8 }, { scale: 1.7 })]),
  fx_fire: skill('#f0441c', [groundRing(hit), dart('flame', 0, hit, { x: 210, y: -270, turn: 50 }, { x: 0, y: chest, scale: 1.4 })] + impact + [flash('flame', hit, 0.55, { y: -30 }, { y: -80, scale: 3 })] + fx.rise('flame', 9, hit - 0.05, 170, 190)),
  fx_frost: skill('#48b4f4', [groundRing(0.05)] + times(7, function(i) local x = [-72, 72, -48, 48, -22, 24, 0][i]; flash('icicle', 0.14 + i * 0.025, 0.58, { x: x, y: 8, turn: x / 2.4, scaleY: 0.1 }, { scaleY: 1.5 - std.abs(x) / 90 })) + fx.burst('star', 10, hit, 0, chest, 160)),
  fx_thunder: skill('#8c5cff', [groundRing(hit), flash('cloud', 0, 0.8, { y: -330, scale: 1.4 }, { scaleX: 1.8 })] + times(3, function(i) flash('bolt', 0.2 + i * 0.1, 0.3, { x: [0, -46, 44][i], turn: [0, 6, -8][i], scaleY: [0.85, 0.8, 0.9][i], scaleX: [1.4, 0.7, 1][i] }, {})) + impact, { cloud: '#443868' }),
  fx_wind: skill('#30c8a0', times(7, function(i) local size = 0.5 + i * 0.16; fx.layer('gust', [[i * 0.03, { y: -i * 18, scale: 0.2, opacity: 0 }], [hit, { x: 14 - i % 2 * 28, y: -i * 33, scale: size, turn: 7, opacity: 1 }], [0.45, { x: i % 2 * 28 - 14, turn: -7 }], [0.6, { x: 14 - i % 2 * 28, turn: 7 }], [0.85, { x: 0, y: -i * 40, scale: size * 1.4, turn: -7, opacity: 0 }]])) + fx.burst('petal', 8, hit, 0, -120, 170), { petal: '#78c050' }),
  fx_poison: skill('#8a3cb4', [groundRing(0.1)] + times(6, function(i) flash('cloud', 0.05 + i * 0.04, 0.62, { y: -50, scale: 0.3 }, { x: (i % 3 - 1) * 56, y: -40 - i * 20, scale: 1.3 })) + fx.rise('bubble', 10, 0.1, 170, 230), { bubble: '#7cdc3c', ring: '#7cdc3c' }),
  fx_petals: skill('#ff6ca0', times(12, function(i) dart('petal', i * 0.012, hit, { x: 190 + chance(i, 1) * 120, y: -220 * chance(i, 2) }, { x: 0, y: chest, turn: 400 })) + impact + [flash('lotus', hit - 0.05, 0.55, { y: -40, scale: 0.3 }, { scale: 1.4 })] + fx.burst('petal', 14, hit, 0, chest, 190, 0.58)),
  fx_swordrain: skill('#40b4ff', [groundRing(hit)] + times(9, function(i) local x = (i * 4 % 9 - 4) * 24; dart('sword', i * 0.045, 0.22 + i * 0.045, { x: x + 90, y: -380, turn: 15 }, { x: x, y: -40 - chance(i, 1) * 24 })) + impact),
  fx_quake: skill('#f08428', [flash('crack', 0.12, 0.75, { scale: 0.2 }, { scale: 1.2 }), groundRing(hit, 2.6), groundRing(hit + 0.1)] + times(4, function(i) flash('cloud', hit, 0.55, { y: -14, scale: 0.4 }, { x: i * 80 - 120, scale: 1.1 }))
                             + times(9, function(i) fx.layer('rock', [[hit - 0.06, { x: i * 16 - 64, opacity: 0, scale: 0.6 + chance(i, 1) }], [hit, { y: -40, opacity: 1 }], [0.55, { x: i * 26 - 104, y: -90 - chance(i, 2) * 120, turn: 120, ease: 'out' }], [0.85, { x: i * 32 - 128, y: 0, turn: 260, opacity: 0, ease: 'in' }]])), { rock: '#94785c', cloud: '#c8ac80' }),
  fx_heal: skill('#38d078', [groundRing(0), groundRing(0.25, 1.5), flash('glow', 0.15, 0.7, { y: chest }, { scaleX: 1.3, scaleY: 2.2 }), flash('lotus', 0.05, 0.8, { y: 10, scale: 0.3 }, { scale: 1.1 })] + fx.rise('star', 12, 0.08, 150, 240)),
  fx_shield: skill('#f4b428', [groundRing(0), flash('seal', 0.05, 0.82, { y: chest, scale: 0.3, turn: -120 }, { scale: 1.2, turn: 0 }), airRing(hit, 2.2)] + fx.rise('star', 7, 0.08, 180, 220)),
  fx_claw: skill('#f02c38', impact + times(3, function(i) cut(0.16 + i * 0.03, i * 38 - 38, -58, 0.95))),
  fx_roar: skill('#ff7428', times(4, function(i) flash('crescent', i * 0.1, 0.5, { x: 170, y: chest, scale: 0.3 }, { x: -60, scale: 1.3 })) + [airRing(hit, 2.4)] + impact),

  // The sword flash of the endless challenge, centred on its origin.
  jianguang: skill('#58c0ff', [flash('glow', 0.05, 0.4, { scale: 0.5 }, { scale: 1.6 })] + times(2, function(i) flash('cut', i * 0.1, 0.4, { turn: i * 76 - 40, scaleX: 0.1 }, { scaleX: 1.3 })) + fx.burst('spark', 8, 0.1, 0, 0, 140, 0.4)),
})
