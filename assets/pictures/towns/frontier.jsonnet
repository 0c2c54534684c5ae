// The towns on the way to the frontier.
local s = import 'pictures/lib/scenery.libsonnet';

{
  'town_7.jpg': s.backdrop('dawn', 27, [
    s.sun(330, 200, 56), s.clouds(110), s.range(370, 300, 0.15), s.peak(1100, 400, 460, 330, 0.6), s.crane(840, 150, 0.5),
    s.woods(390, 60), s.ground(388, 'paved'), s.pagoda(960, 405, 0.85, 5), s.hall(560, 408, 1.05, '栖霞寺'),
    s.balustrade(0, 330, 420), s.balustrade(1040, 1280, 420), s.cauldron(790, 428, 0.6), s.stoneLantern(350, 426, 0.85),
    s.pine(20, 500, 1.5),
  ]),
  'town_8.jpg': s.backdrop('winter', 28, [
    s.clouds(90), s.mountains(330, 290), s.birds(900, 120, 9), s.ground(380), s.cityWall(640, 405, 1, '落雁关'),
    s.flag(330, 425, 1, '雁'), s.flag(950, 425, 1, '关'), s.weaponRack(190, 428, 0.7), s.campfire(1090, 430, 0.8),
    s.bareTree(1260, 520, -1.5), s.snowfall(),
  ]),
  'town_9.jpg': s.backdrop('desert', 29, [
    s.sun(880, 190, 70), s.range(330, 130, 0.1), s.dunes(350), s.distant(0.45, s.pagoda(380, 345, 0.35, 3)), s.dunes(395, 70),
    s.ground(392), s.tent(200, 420, 1.1), s.tent(1080, 418, 0.95, '#35648f'), s.stall(480, 424, 0.9),
    s.stall(820, 424, 0.9, '#337a64'), s.flag(650, 420, 1.05, '集'), s.jars(350, 430, 0.55),
    s.bareTree(1260, 500, -1.3), s.rock(30, 500, 1.1),
  ]),
}
