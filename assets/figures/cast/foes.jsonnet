// The human enemies.
local human = import 'figures/human/rig.libsonnet';

human.cast({
  foe_thug: { weapon: 'club', robe: '#94805c', trim: '#54442c', hem: 'short', sleeves: 'bare', bareChest: true, fringe: 'combed', knot: 'topknot', eyes: 'fierce', mouth: 'snarl', beard: 'stubble', motif: 'patch', skin: '#ecc094', glow: '#ffd8a0' },
  foe_bandit: { weapon: 'sabre', robe: '#6c5444', trim: '#342824', sash: '#b8322a', hem: 'short', hat: 'kerchief', jaw: 'square', eyes: 'fierce', brows: 'angry', mouth: 'grim', beard: 'moustache', marks: ['scar'], gear: ['vest'], skin: '#e8b488', girth: 1.12 },
  foe_archer: { weapon: 'bow', robe: '#58663c', trim: '#a88c54', sash: '#54402c', hem: 'short', hat: 'fur', hatColour: '#54402c', eyes: 'sly', mouth: 'grim', beard: 'goatee', gear: ['quiver'], skin: '#ecc094' },
  foe_chief: human.burly { weapon: 'axe', robe: '#a85424', trim: '#2c2424', sash: '#8c1f1f', sleeves: 'bare', bareChest: true, fringe: 'wild', beard: 'bushy', mouth: 'snarl', marks: ['scar'], motif: 'flame', gear: ['fur'], cape: '#4a3028', girth: 1.45, height: 1.1, glow: '#ff9860' },
  foe_pirate: human.burly { weapon: 'cleaver', robe: '#2c6474', trim: '#e0d4b4', sash: '#d88c2c', hem: 'short', sleeves: 'bare', bareChest: true, hat: 'kerchief', hatColour: '#24405c', marks: ['patch'], beard: 'stubble', mouth: 'snarl', skin: '#cc9468', girth: 1.15, height: 1 },
  foe_assassin: { weapon: 'dagger', robe: '#2e2e3c', inner: '#22222c', trim: '#a82c34', trousers: '#2e2e3c', hem: 'short', hat: 'kerchief', hatColour: '#2e2e3c', tail: 'ribbons', mask: '#2e2e3c', eyes: 'fierce', gear: ['scarf'], girth: 0.92, glow: '#ff8088' },
  foe_cultist: human.robed { weapon: 'wand', robe: '#50284c', inner: '#2a1c2c', trim: '#e07c3c', sash: '#2a1c2c', hat: 'hood', hatColour: '#50284c', eyes: 'glowing', iris: '#ffb040', mouth: 'grim', skin: '#dcc8c0', motif: 'flame', glow: '#d090ff' },
  foe_witch: human.woman { weapon: 'whisk', robe: '#342848', inner: '#8c3ca0', trim: '#7cd8a0', sash: '#a044b4', hairColour: '#ece8f4', fringe: 'parted', knot: 'loops', tail: 'loose', eyes: 'sly', iris: '#d8304c', marks: ['blossom'], skin: '#f4e4e0', motif: 'flame', gear: ['stole'], glow: '#a0ff90' },
  foe_monk: human.burly { weapon: 'crosier', robe: '#54484c', trim: '#c8903c', over: '#7c2430', sleeves: 'bare', fringe: null, beard: 'bushy', hat: 'circlet', hatColour: '#c9362c', gear: ['kasaya', 'beads'], girth: 1.4, glow: '#ffb060' },
  foe_soldier: { weapon: 'spear', robe: '#84382c', trim: '#3c3434', sash: '#2c2c34', over: '#645850', hat: 'helmet', hatColour: '#645850', hem: 'short', eyes: 'fierce', mouth: 'grim', beard: 'stubble', gear: ['armour'], skin: '#ecc094', girth: 1.08 },
  foe_warlord: human.burly { weapon: 'halberd', robe: '#7c1c24', trim: '#edc25a', sash: '#d8302c', over: '#3c3848', hat: 'helmet', hatColour: '#3c3848', beard: 'bushy', iris: '#d8302c', gear: ['armour', 'fur'], cape: '#5c141c', height: 1.12, glow: '#ff7060' },
  foe_demon: human.burly { weapon: 'cleaver', robe: '#2c2434', inner: '#7c1c24', trim: '#f0642c', over: '#4c3c5c', sleeves: 'bare', skin: '#8c9cc8', hairColour: '#d8402c', fringe: 'wild', tail: 'loose', hat: 'horns', hatColour: '#eadfc8', eyes: 'glowing', iris: '#ffe040', mouth: 'fangs', marks: ['paint'], motif: 'flame', gear: ['armour'], girth: 1.45, height: 1.14, glow: '#ff6040' },
})
