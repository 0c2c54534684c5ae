local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(1, '桃溪风波', s.backdrop('spring', 61, [
  s.sun(980, 140, 44),
  s.clouds(110),
  s.mountains(370, 290),
  s.birds(420, 140),
  s.woods(374, 56),
  s.water(368, 424),
  s.bridge(640, 410, 0.8),
  s.ground(416, 'path'),
  s.hut(1090, 436, 0.9),
  s.blossom(170, 440, 0.95),
  s.blossom(380, 428, -0.65),
  s.willow(880, 432, 0.8),
  s.reeds(780, 430, 0.7),
  s.rock(290, 456, 0.6),
  s.bush(970, 452, 0.8, '#f6d860'),
  s.blossom(-10, 600, 1.7),
  s.blossom(1300, 560, -1.5),
]))
