local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(4, '芦荡水寇', s.backdrop('dawn', 64, [
  s.sun(700, 220, 60),
  s.clouds(120),
  s.mountains(320, 200),
  s.birds(380, 150, 8),
  s.water(316, 470),
  s.boat(620, 392, 0.95, true),
  s.boat(900, 366, 0.55, true),
  s.boat(290, 410, 0.7),
  s.ground(456, 'earth'),
  s.hut(1130, 476, 1),
  s.flag(980, 478, 1, '江', '#2c5a7a'),
  s.reeds(90, 474, 1.3),
  s.reeds(200, 468, 0.9),
  s.reeds(430, 466, 0.8),
  s.reeds(850, 468, 0.9),
  s.reeds(40, 700, 2.2),
  s.reeds(1240, 710, 2.2),
]), elite=[2, '怒涛余孽'])
