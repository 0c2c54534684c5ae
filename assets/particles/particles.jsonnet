// The particle effects and their pictures. The fields are those of engine/particles/ParticleRecipe.h; y points up.
local ink = import 'figures/lib/ink.libsonnet';
local plist = import 'figures/lib/plist.libsonnet';

// White or pale, so that an effect's colours can tint them.
local pictures = {
  glow: ink.halo(0, 0, 31, '#fff'),
  star: ink.halo(0, 0, 20, '#fff', 0.8) + ink.flat('M0,-31Q2,-2 31,0Q2,2 0,31Q-2,2 -31,0Q-2,-2 0,-31Z', '#fff'),
  petal: ink.flat('M0,28C-24,10 -20,-20 -6,-28L0,-20L6,-28C20,-20 24,10 0,28Z', '#fff') + ink.flat('M0,28C-8,12 -6,0 0,-8C6,0 8,12 0,28Z', '#000', 0.1),
  cloud: ink.blurred(1, ink.flat('M-18,16C-32,14 -30,-4 -18,-4C-20,-22 6,-26 10,-10C30,-14 34,14 18,16Z', '#fff')) + ink.line('M-10,4C-14,-12 6,-14 4,-2C2,4 -5,1 -2,-3M10,8Q20,8 18,-1', '#a8bcd4', 1.6),
  coin: ink.at(0, 0, ink.ball(0, 0, 13, '#f6c844') + ink.line(ink.ellipse(0, 0, 10.4, 10.4), '#a8741c') + ink.inked('M-3.6,-3.6h7.2v7.2h-7.2Z', '#7a4c14'), 2.2),
};

local gold = [[255, 250, 210], [255, 200, 70], [255, 120, 30]];
local effect(picture, additive) = { picture: 'particle_' + picture + '.png', additive: additive, angle: [0, 360], opacities: [1, 1, 1, 0] };
// Not additive, which would bleach them against the pale scenery.
local sparks = effect('star', false) { spin: [-180, 180], scales: [0.5, 1, 0.7, 0.2], colors: gold };
// Behind a caption, at twice its size.
local fanfare = sparks { duration: 0.45, burst: 60, rate: 110, life: [0.5, 0.9], size: [12, 34], spread: [70, 8], gravity: { speed: [90, 340], drag: 3 } };
// Over a fighter, whose feet are at the origin.
local rising = sparks { duration: 0.45, burst: 8, rate: 70, life: [0.5, 0.8], size: [18, 42], angle: [85, 95], source: [0, 50], spread: [50, 45], gravity: { speed: [90, 190] } };

local effects = {
  Levelup: fanfare { gravity+: { pull: [0, 170] } },
  TaskCompleted: fanfare { colors: [[255, 255, 220], [190, 255, 150], [60, 200, 130]] },
  RealmUp: sparks { duration: 0.6, burst: 30, rate: 170, life: [0.6, 0.9], size: [12, 30], colors: [[255, 255, 255], [150, 220, 255], [170, 110, 255]], radial: { startRadius: [10, 40], endRadius: [110, 170], degreesPerSecond: [160, 240] } },
  BattleReadyStart: fanfare { duration: 0.25, life: [0.35, 0.6], gravity+: { speed: [200, 520] }, colors: [[255, 240, 180], [255, 130, 40], [220, 40, 20]] },
  BattleEndVictory: fanfare { duration: 0.8, burst: 90, life: [0.7, 1.3], gravity: { speed: [120, 380], drag: 2, pull: [0, -110] } },
  BattleEndFail: effect('petal', false) { duration: 0.8, burst: 12, rate: 40, life: [1, 1.5], size: [7, 14], spin: [-200, 200], angle: [230, 290], source: [0, 70], spread: [170, 30], gravity: { speed: [30, 70], pull: [-20, -50] }, opacities: [0, 1, 1, 0], colors: [[170, 180, 196], [84, 90, 110]] },

  buffer: rising { colors: [[255, 255, 255], [140, 210, 255], [110, 120, 255]] },
  pg015: rising { colors: [[255, 255, 220], [255, 225, 120], [120, 230, 120]] },
  pg018: rising { colors: [[240, 255, 230], [130, 255, 160], [40, 200, 120]] },
  CloudPlus: effect('cloud', false) { duration: 0.7, burst: 6, rate: 26, life: [0.6, 0.9], size: [50, 90], angle: [165, 185], source: [0, 6], spread: [60, 8], gravity: { speed: [60, 190], drag: 1 }, scales: [0.5, 1, 1.2], opacities: [0, 0.95, 0.8, 0] },

  swirl: sparks { rate: 36, life: [0.8, 1.1], size: [14, 26], angle: [80, 100], radial: { startRadius: [42, 46], endRadius: [40, 52], degreesPerSecond: [-380, -340] } },
  Phoenix: effect('glow', true) { rate: 46, life: [1.2, 2], size: [6, 18], opacities: [0, 0.9, 0.7, 0], colors: gold, radial: { startRadius: [16, 40], endRadius: [70, 110], degreesPerSecond: [70, 130] } },
  yaoqs: effect('coin', false) { duration: 0.6, burst: 14, rate: 70, life: [0.9, 1.2], size: [24, 42], spin: [-400, 400], angle: [40, 140], source: [0, 50], spread: [130, 60], gravity: { speed: [80, 300], pull: [0, -950] } },
};

{ ['particle_' + name + '.png']: ink.document(64, 64, ink.at(32, 32, pictures[name])) for name in std.objectFields(pictures) }
+ { [name + '.plist']: plist(effects[name]) for name in std.objectFields(effects) }
