local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(7, '流沙孤城', s.backdrop('desert', 67, [
  s.sun(900, 150, 64),
  s.clouds(100, 4),
  s.mountains(330, 170),
  s.dunes(350),
  s.distant(0.3, s.pagoda(330, 376, 0.6)),
  s.distant(0.15, s.gate(640, 404, 0.85, '流沙城')),
  s.ground(402, 'earth'),
  s.tent(1060, 446, 1, '#b8802c'),
  s.flag(900, 440, 0.9, '驿'),
  s.bareTree(170, 450, 1.1),
  s.rock(440, 440, 0.8),
  s.jars(1180, 466, 0.55),
  s.rock(40, 640, 1.7),
  s.bareTree(1270, 620, -1.6),
]))
