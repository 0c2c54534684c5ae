// The partners.
local human = import 'figures/human/rig.libsonnet';

human.cast({
  ally_swordsman: human.robed { weapon: 'sword', robe: '#eef1ee', trim: '#2f7f78', over: '#4a9c92', gear: ['vest', 'pendant'], fringe: 'parted', knot: 'coronet', tail: 'loose', motif: 'bamboo' },
  ally_swordswoman: human.woman { weapon: 'sword', robe: '#d0423c', trim: '#f4d488', sash: '#3a2c38', hem: 'knee', sleeves: 'fitted', trousers: '#f0e6d8', fringe: 'swept', brows: 'sword', knot: 'topknot', tail: 'pony', motif: 'flame', glow: '#ffb0a0' },
  ally_monk: { weapon: 'staff', robe: '#e8962e', trim: '#8c4a20', fringe: null, jaw: 'round', marks: ['vows'], gear: ['beads'], sleeves: 'wide', trousers: '#b8aa94', girth: 1.15, glow: '#ffd870' },
  ally_taoist: human.robed { weapon: 'whisk', robe: '#4a62a8', trim: '#eee8d8', sash: '#2a2c48', over: '#2a2c48', fringe: 'combed', knot: 'coronet', beard: 'goatee', eyes: 'sly', motif: 'cloud', gear: ['panel'] },
  ally_archer: human.woman { weapon: 'bow', robe: '#5c9450', trim: '#e6c878', sash: '#8a5a34', hem: 'short', sleeves: 'fitted', boots: '#7a4e30', hairColour: '#5a3626', fringe: 'swept', tail: 'braid', hat: 'headband', hatColour: '#d8683c', mouth: 'smile', iris: '#4c8a48', gear: ['quiver'], glow: '#d0ffa0' },
  ally_healer: human.woman { weapon: 'lotus', robe: '#d4efd8', trim: '#4fa47c', sash: '#f0a0b0', knot: 'chignon', tail: 'loose', motif: 'bamboo', gear: ['gourd'], boots: '#4fa47c', glow: '#a8ffc8' },
  ally_boxer: human.burly { robe: '#d8a83c', trim: '#4a3028', sash: '#b8322a', sleeves: 'bare', bareChest: true, hem: 'short', fringe: 'wild', hat: 'headband', tail: 'ribbons', eyes: 'keen', mouth: 'laugh', glow: '#ffc060' },
  ally_assassin: human.woman { weapon: 'dagger', robe: '#40345c', inner: '#2a2438', trim: '#b08ce0', sash: '#8a4cc0', hem: 'short', sleeves: 'fitted', eyes: 'sly', iris: '#a868e0', marks: [], mask: '#56467c', hairColour: '#d6d4e6', fringe: 'swept', tail: 'pony', gear: ['scarf'], glow: '#d0a0ff' },
  ally_scholar: human.robed { weapon: 'foldingFan', robe: '#b4d2e8', trim: '#f8f4e8', sash: '#3c5a84', hat: 'scholar', tail: 'ribbons', fringe: 'parted', brows: 'kind', mouth: 'smile', motif: 'bamboo', gear: ['pendant'], girth: 0.94 },
  ally_dancer: human.woman { weapon: 'roundFan', robe: '#f29a3c', inner: '#c83a4c', trim: '#fff0b8', sash: '#e04c74', hairColour: '#4a2230', fringe: 'parted', knot: 'loops', tail: 'pony', hat: 'circlet', eyes: 'sly', motif: 'blossom', gear: ['stole'], boots: '#c83a4c', glow: '#ffc0a0' },
  ally_general: human.burly { weapon: 'glaive', robe: '#2f7454', trim: '#edc25a', sash: '#c23a2e', over: '#d8ac4c', hat: 'helmet', hatColour: '#c8a04c', beard: 'goatee', eyes: 'keen', gear: ['armour'], cape: '#24583f', girth: 1.2, glow: '#b0ffc0' },
  ally_hermit: human.aged { weapon: 'cane', robe: '#c8bca4', trim: '#6c5a78', knot: 'topknot', tail: 'loose', motif: 'cloud', gear: ['vest', 'gourd'] },
})
