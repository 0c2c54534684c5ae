// The house's maid in the dress of each of her five ranks. She only ever poses, so her portraits are all that is kept.
local human = import 'figures/human/rig.libsonnet';

local maid = human.woman { peaceful: true, height: 0.94 };

local files = human.cast({
  maid_1: maid { robe: '#a8bc8c', trim: '#f0e8d4', sash: '#6c5038', over: '#f0e8d4', knot: 'buns', hem: 'knee', sleeves: 'fitted', mouth: 'smile', gear: ['apron'], height: 0.9 },
  maid_2: maid { weapon: 'lantern', robe: '#8cc4e0', trim: '#fff8ec', sash: '#3c6c9c', over: '#fff8ec', knot: 'buns', tail: 'braid', gear: ['apron'] },
  maid_3: maid { weapon: 'foldingFan', robe: '#c4b4e4', trim: '#fff8ec', sash: '#7c64b4', knot: 'buns', tail: 'ribbons', motif: 'bamboo', gear: ['pendant'] },
  maid_4: maid { weapon: 'abacus', robe: '#f0a858', trim: '#fff0b8', sash: '#b8402e', over: '#a8502c', fringe: 'parted', knot: 'chignon', motif: 'cloud', gear: ['panel'], height: 0.97 },
  maid_5: maid { weapon: 'roundFan', robe: '#d8404c', inner: '#fff0d8', trim: '#f4d070', sash: '#f4d070', fringe: 'parted', knot: 'loops', tail: 'loose', hat: 'circlet', motif: 'blossom', gear: ['stole', 'pendant'], height: 0.97 },
});

{ [name]: files[name] for name in std.objectFields(files) if std.startsWith(name, 'full_') || std.startsWith(name, 'face_') }
