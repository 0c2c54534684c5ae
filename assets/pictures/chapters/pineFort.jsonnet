local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(2, '黑松山寨', s.backdrop('dusk', 62, [
  s.sun(330, 190, 58),
  s.clouds(120),
  s.mountains(380, 330),
  s.birds(880, 130),
  s.woods(392, 70),
  s.ground(396, 'earth'),
  s.fence(0, 1280, 412, 86),
  s.gate(640, 424, 0.95, '黑松寨'),
  s.flag(450, 430, 1, '寨'),
  s.flag(830, 430, 1, '义'),
  s.tent(240, 446, 0.95),
  s.weaponRack(980, 450, 0.7),
  s.jars(1110, 456, 0.6),
  s.campfire(360, 490, 0.8),
  s.pine(40, 560, 1.6),
  s.pine(1250, 580, -1.7),
]), elite=[1, '再探黑松'])
