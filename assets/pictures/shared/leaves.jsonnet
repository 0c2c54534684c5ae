// The leaves and petals that drift over a scene; they are shown at half their size.
local svg = import 'pictures/lib/svg.libsonnet';

local shapes = {
  bamboo: { outline: 'M-28 0Q-8-13 30 0Q-8 11-28 0Z', veins: 'M-30 0H24' },
  oval: { outline: 'M-22 0C-14-18 12-16 27 0C12 16-14 18-22 0Z', veins: 'M-29 1L22 0M-12 0l9-9M-12 0l9 9M1 0l8-7M1 0l8 7' },
  maple: { outline: 'M-14 0L-19-15L-7-10L-2-27L5-11L21-18L14-5L29 0L14 5L21 18L5 11L-2 27L-7 10L-19 15Z', veins: 'M-28 1L22 0M-10 0L-2-20M-10 0L-2 20M-10 0L16-14M-10 0L16 14' },
  ginkgo: { outline: 'M-12 0Q2-6 6-25Q24-18 24-3L15 0L24 3Q24 18 6 25Q2 6-12 0Z', veins: 'M-28 2L12 0M-6 0L14-15M-6 0L14 15' },
  petal: { outline: 'M-17 0C-8-15 12-17 18-5L12 0L18 5C12 17-8 15-17 0Z', veins: 'M-15 0H-4' },
};

local leaf(shape, from, to, turn) = svg.picture(64, 64, svg.at(32, 32, [
  svg.path(shapes[shape].outline, svg.across([from, to])),
  svg.line(shapes[shape].veins, svg.darker(from, 0.25), 1.1, svg.opacity(0.7)),
], turn=turn));

{
  'Leaf-1.png': leaf('petal', '#e86f8a', '#ffdfe2', 30),
  'Leaf-2.png': leaf('petal', '#f2a0ae', '#fff4f0', -50),
  'luoye_1.png': leaf('maple', '#b82c1c', '#ee7a34', 20),
  'luoye_2.png': leaf('ginkgo', '#d69a1e', '#f8dc62', -40),
  'luoye_3.png': leaf('oval', '#a85a20', '#e8a444', 50),
  'luoye_4.png': leaf('bamboo', '#2f6e44', '#8ec268', 35),
  'luoye_5.png': leaf('oval', '#4a8440', '#b4d070', -25),
  'huaban_1.png': leaf('petal', '#e05c7e', '#ffc9d2', 10),
  'huaban_2.png': leaf('petal', '#f094a8', '#ffeef0', 70),
  'huaban_3.png': leaf('petal', '#f4c0c4', '#ffffff', -35),
}
