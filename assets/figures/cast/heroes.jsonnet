// The player's four professions, and the figures that stand in for a missing model.
local human = import 'figures/human/rig.libsonnet';

human.cast({
  hero_spear: { weapon: 'spear', robe: '#c23a2e', trim: '#edc25a', sash: '#8c1f1f', over: '#d5dde4', gear: ['armour'], cape: '#a82622', knot: 'coronet', tail: 'pony', hat: 'headband', hatColour: '#c23a2e', glow: '#ffb060', girth: 1.05 },
  hero_sabre: { weapon: 'sabre', robe: '#2f4670', trim: '#d9b15c', sash: '#b8402e', over: '#22242f', gear: ['vest', 'scarf', 'gourd'], fringe: 'wild', tail: 'pony', mouth: 'smile', motif: 'cloud', skin: '#f3c9a0', girth: 1.1, glow: '#ffe08a' },
  hero_sword: human.woman { weapon: 'sword', robe: '#f2f7fa', inner: '#bfe0ee', trim: '#4aa0c8', sash: '#2f72a8', iris: '#3a86b8', fringe: 'parted', knot: 'coronet', tail: 'pony', motif: 'cloud', marks: ['blush', 'blossom'], gear: ['pendant'], boots: '#dfe8ee' },
  hero_fan: human.woman { weapon: 'featherFan', robe: '#f6b6c4', inner: '#fff4ec', trim: '#c8486c', sash: '#62bca4', iris: '#a04a6a', knot: 'loops', tail: 'loose', motif: 'blossom', gear: ['stole'], boots: '#c8486c', glow: '#ffb8d8' },

  dummyModel: { weapon: 'sword', robe: '#9aa8a4', trim: '#4c5c60', hat: 'straw', hatColour: '#cfae6c', tail: 'pony', gear: ['scarf'] },
  mxdz21: { weapon: 'sword', robe: '#e6e2d4', trim: '#4a7a8c', knot: 'topknot', tail: 'ribbons', motif: 'bamboo' },
  mxdz02: { weapon: 'sabre', robe: '#7c9464', trim: '#54402c', sash: '#c8903c', knot: 'topknot', hat: 'headband', mouth: 'smile', gear: ['vest'] },
})
