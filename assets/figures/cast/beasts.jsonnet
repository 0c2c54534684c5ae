// The divine beasts, and the wild animals that are met as enemies.
local beast = import 'figures/beast/rig.libsonnet';

local wolf = { head: 'dog', tail: 'brush', coat: 'saddle', earSize: 0.85 };
local tiger = { head: 'cat', tail: 'long', coat: 'stripes', size: 1.15, bulk: 1.1, legGirth: 1.3, neck: 12 };
local divine = { divine: true, collar: '#c9362c' };

beast.cast({
  beast_fox: divine { head: 'dog', tail: 'fan', fur: '#f08a3c', marks: '#d8343c', socks: '#6a3c30', earSize: 1.2, eyes: 'sly', bulk: 0.9, legGirth: 0.85, size: 0.95, collar: '#3c9c8c', glow: '#ffb060' },
  beast_wolf: divine + wolf { fur: '#b8cce4', marks: '#6480b4', ears: '#6480b4', iris: '#48b8f0', eyes: 'keen', size: 1.08, glow: '#90d0ff' },
  beast_tiger: divine + tiger { fur: '#f2f2f4', marks: '#3c4460', iris: '#48a8e8', eyes: 'keen', glow: '#ffe090' },
  beast_deer: divine { head: 'deer', tail: 'tuft', coat: 'dapples', fur: '#dca460', marks: '#fff6e8', horn: '#a8e4cc', hooves: true, eyes: 'bright', iris: '#7a4a2c', neck: 26, bulk: 0.88, legGirth: 0.75, glow: '#a0f0b0' },
  beast_leopard: divine { head: 'cat', tail: 'long', coat: 'rosettes', fur: '#eec050', marks: '#54382c', iris: '#58c070', eyes: 'sly', bulk: 0.85, collar: '#7c4cc0', glow: '#c8a0ff' },
  beast_qilin: divine { head: 'dragon', tail: 'flame', coat: 'scales', fur: '#3cac9c', pale: '#fbe8b0', marks: '#f8e090', mane: '#f0602c', hooves: true, eyes: 'keen', neck: 22, size: 1.12, glow: '#ffc050' },

  foe_wolf: wolf { fur: '#8c8884', pale: '#d8d2c4', marks: '#504c54', ears: '#504c54', size: 1.05, glow: '#90a8c0' },
  foe_boar: { head: 'boar', tail: 'curl', fur: '#7c5c48', pale: '#a88c70', marks: '#3c2c28', ridge: '#3c2c28', hooves: true, iris: '#d8402c', neck: 5, bulk: 1.4, legGirth: 1.15, size: 1.05 },
  foe_bear: { head: 'bear', tail: 'tuft', fur: '#5c463c', pale: '#d0b088', tip: '#5c463c', neck: 11, bulk: 1.5, legGirth: 1.5, size: 1.25 },
  foe_tiger: tiger { fur: '#ee9430', size: 1.22 },
})
