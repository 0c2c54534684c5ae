local s = import 'pictures/lib/scenery.libsonnet';
local scene = import 'scene.libsonnet';

scene(5, '古刹魔影', s.backdrop('autumn', 65, [
  s.clouds(110),
  s.mountains(370, 300),
  s.birds(300, 130),
  s.distant(0.25, s.pagoda(980, 392, 0.85, 7)),
  s.woods(392, 60),
  s.ground(396, 'paved'),
  s.wall(0, 1280, 404),
  s.hall(640, 424, 1, '无灯殿'),
  s.tree(210, 440, 1.05),
  s.stoneLantern(400, 452, 0.9),
  s.stoneLantern(880, 452, 0.9),
  s.cauldron(1080, 466, 0.7),
  s.tree(-10, 590, 1.6),
  s.tree(1290, 570, -1.5),
]), elite=[3, '魔刹重开'])
