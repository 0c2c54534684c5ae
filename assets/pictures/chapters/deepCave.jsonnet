local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(8, '幽窟魔踪', s.backdrop('gloom', 68, [
  s.range(400, 320, 0.3),
  s.waterfall(930, 90, 410, 34),
  s.water(396, 430),
  s.ground(424, 'earth'),
  s.light(640, 330, 300, '#b070ff', 0.4),
  s.gate(640, 440, 0.85, '幽冥'),
  s.cave(),
  s.crystals(210, 460, 1.2),
  s.crystals(420, 446, 0.7, '#b88aff'),
  s.cauldron(850, 466, 0.7),
  s.crystals(1090, 470, 1.3, '#b88aff'),
  s.fireflies(180, 600, '#9af0ff'),
  s.crystals(90, 660, 1.7),
]), elite=[5, '九幽深渊'])
