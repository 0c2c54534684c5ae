// The last three towns, high in the mountains.
local s = import 'pictures/lib/scenery.libsonnet';

{
  'town_10.jpg': s.backdrop('gloom', 30, [
    s.moon(860, 170, 50), s.clouds(140), s.mountains(380, 320), s.birds(700, 170, 11), s.ground(392),
    s.fence(0, 520, 408, 80), s.fence(760, 1280, 408, 80), s.gate(640, 415, 0.95, '寒鸦岭'),
    s.tent(380, 428, 0.75, '#4a4458'), s.rock(900, 428, 0.7), s.bareTree(40, 520, 1.8), s.bareTree(1250, 500, -1.5),
  ]),
  'town_11.jpg': s.backdrop('night', 31, [
    s.stars(), s.moon(660, 170, 70), s.range(360, 200, 0.2), s.peak(150, 400, 520, 380, 0.7), s.peak(1160, 400, 480, 360, 0.7),
    s.waterfall(1130, 170, 385, 24), s.water(362, 410), s.lotus(700, 392, 0.6), s.ground(404, 'grass'),
    s.pavilion(380, 424, 1), s.hut(930, 426, 0.95), s.crystals(1110, 432, 0.7), s.stoneLantern(530, 426, 0.8),
    s.blossom(10, 520, 1.5, '#c9b4f0'), s.fireflies(300, 620),
  ]),
  'town_12.jpg': s.backdrop('dawn', 32, [
    s.sun(940, 210, 76), s.clouds(110), s.range(340, 190, 0.1, 5), s.peak(170, 400, 340, 300, 0.55), s.peak(1170, 400, 300, 230, 0.5),
    s.cloudSea(320), s.crane(820, 200, 0.7, 6), s.crane(1040, 150, 0.5, 10),
    s.ground(408, 'paved'), s.balustrade(0, 1280, 416), s.hall(520, 420, 0.95, '踏云阁', '#b8862c'),
    s.cauldron(800, 430, 0.65), s.pine(1270, 500, -1.4),
  ]),
}
