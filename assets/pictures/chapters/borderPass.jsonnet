local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(6, '雁关烽火', s.backdrop('ember', 66, [
  s.clouds(110),
  s.mountains(350, 290),
  s.cityWall(640, 410, 0.95, '落雁关'),
  s.ground(408, 'earth'),
  s.tent(170, 456, 1.1),
  s.tent(1120, 460, 1.15, '#3a4a6a'),
  s.flag(350, 456, 1.15, '帅'),
  s.flag(940, 456, 1.15, '令'),
  s.campfire(270, 520, 0.9),
  s.weaponRack(1030, 510, 0.8),
  s.fireflies(200, 600, '#ff9c44'),
  s.bareTree(20, 620, 1.6),
]), elite=[4, '铁骑围城'])
