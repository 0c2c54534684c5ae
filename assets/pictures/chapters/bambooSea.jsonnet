local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(3, '竹海迷踪', s.backdrop('summer', 63, [
  s.range(390, 340, 0.2),
  s.bambooGrove(396, 0.15, 22),
  s.waterfall(640, 130, 400, 40),
  s.water(392, 426),
  s.ground(420, 'path'),
  s.pavilion(950, 440, 1),
  s.bamboo(190, 440, 1.2),
  s.bamboo(420, 430, 0.9),
  s.bamboo(1130, 440, 1.1),
  s.rock(530, 436, 0.8),
  s.rock(770, 434, 0.6),
  s.stoneLantern(300, 456, 0.8),
  s.fireflies(),
  s.bamboo(30, 640, 2.1),
  s.bamboo(1260, 660, 2.1),
]))
