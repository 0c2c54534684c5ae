// The people of the towns.
local human = import 'figures/human/rig.libsonnet';

local peaceful(models) = { [name]: models[name] { peaceful: true } for name in std.objectFields(models) };

human.cast(peaceful({
  npc_elder: human.aged { weapon: 'cane', robe: '#74885c', trim: '#4a3a2a', hat: 'straw', hatColour: '#d4b06a', height: 0.95 },
  npc_girl: human.woman { robe: '#dc5048', trim: '#fbe0a0', sash: '#f0c050', knot: 'buns', tail: 'braid', mouth: 'smile', motif: 'blossom', height: 0.93 },
  npc_innkeeper: human.plump { weapon: 'abacus', robe: '#5c7c9c', trim: '#33465c', over: '#f0e8d4', gear: ['apron'], hat: 'kerchief', beard: 'moustache', eyes: 'smiling', mouth: 'laugh', hem: 'long' },
  npc_smith: human.burly { weapon: 'hammer', robe: '#8c4a34', trim: '#3c2c28', over: '#54423a', sash: '#b8402e', sleeves: 'bare', hem: 'short', gear: ['apron'], fringe: 'combed', knot: 'topknot', hat: 'headband', beard: 'bushy', eyes: 'keen', skin: '#d89c70' },
  npc_merchant: human.plump + human.robed { weapon: 'ingot', robe: '#8c3c74', trim: '#edc25a', hat: 'skullcap', hatColour: '#3a2a3c', beard: 'goatee', eyes: 'sly', mouth: 'smile', motif: 'coin', gear: ['pendant'], girth: 1.45 },
  npc_tamer: human.woman { weapon: 'whip', robe: '#c07c3c', trim: '#3c8c8c', hem: 'knee', sleeves: 'fitted', skin: '#f0c498', hat: 'fur', hatColour: '#a8402e', tail: 'braid', mouth: 'laugh', gear: ['fur'], boots: '#7a4e30' },
  npc_jeweller: human.woman { weapon: 'gem', robe: '#3c9ca0', trim: '#f4d488', sash: '#e86c84', over: '#28686c', fringe: 'parted', knot: 'chignon', hat: 'circlet', eyes: 'sly', motif: 'coin', gear: ['panel'] },
  npc_alchemist: human.aged { weapon: 'flask', robe: '#e0bc54', trim: '#3a3440', hairColour: '#a8a4a4', beard: 'goatee', eyes: 'sly', knot: 'coronet', motif: 'flame', gear: ['basket'] },
  npc_guard: { weapon: 'spear', robe: '#3c5c94', trim: '#c8ccd4', sash: '#c23a2e', over: '#8c96a4', hat: 'helmet', hatColour: '#8c96a4', gear: ['armour'], jaw: 'square', mouth: 'grim', girth: 1.1 },
  npc_master: human.aged { robe: '#f4f2ec', trim: '#c8a04c', sash: '#34405c', over: '#34405c', eyes: 'keen', knot: 'coronet', tail: 'loose', motif: 'cloud', gear: ['vest', 'panel'], height: 1.03 },
  npc_boatman: { weapon: 'oar', robe: '#6c98a4', trim: '#e4dcc4', sash: '#7a5a3c', hem: 'short', sleeves: 'bare', bareChest: true, hat: 'straw', hatColour: '#b89858', beard: 'stubble', brows: 'kind', mouth: 'laugh', skin: '#dca478', boots: '#b89858' },
  npc_child: { weapon: 'pinwheel', robe: '#68b060', trim: '#fbe0a0', sash: '#d8443c', trousers: '#d8443c', hem: 'short', fringe: 'bangs', knot: 'topknot', jaw: 'round', eyes: 'bright', brows: 'kind', mouth: 'laugh', marks: ['blush'], height: 0.68, headSize: 1.3, girth: 1.1 },
  npc_granny: human.aged { weapon: 'cane', robe: '#84688c', trim: '#d8c8a8', over: '#54405c', beard: 'none', brows: 'kind', mouth: 'smile', jaw: 'round', knot: 'chignon', hat: 'headband', hatColour: '#54405c', marks: ['wrinkles', 'blush'], gear: ['vest'], height: 0.88, girth: 1.15 },
  npc_official: human.robed { weapon: 'tablet', robe: '#b02c34', trim: '#edc25a', sash: '#2c3450', over: '#2c3450', hat: 'official', hatColour: '#2c2834', fringe: 'combed', beard: 'goatee', motif: 'cloud', gear: ['panel'], girth: 1.18 },
  npc_peddler: { weapon: 'sweets', robe: '#b89c6c', trim: '#6c5038', sash: '#4c7c9c', hem: 'short', hat: 'kerchief', brows: 'kind', mouth: 'laugh', motif: 'patch', gear: ['basket'], girth: 0.95 },
  npc_abbot: human.aged { weapon: 'crosier', robe: '#e8b03c', trim: '#a8642c', over: '#c02e28', fringe: null, jaw: 'round', marks: ['vows'], gear: ['kasaya', 'beads'], girth: 1.2 },
  npc_maid: human.woman { weapon: 'lantern', robe: '#c4b4e4', trim: '#fff8ec', sash: '#7c64b4', over: '#fff8ec', knot: 'buns', tail: 'ribbons', gear: ['apron'], height: 0.94 },
}))
