// The towns along the river.
local s = import 'pictures/lib/scenery.libsonnet';

{
  'town_4.jpg': s.backdrop('dusk', 24, [
    s.sun(700, 230, 60), s.clouds(130), s.mountains(310, 200), s.water(312, 420), s.birds(860, 150),
    s.distant(0.35, s.boat(820, 335, 0.4, true)), s.boat(560, 385, 0.85, true),
    s.ground(412), s.fence(400, 900, 420), s.inn(1060, 428, 1, '江风'), s.hut(220, 428, 1),
    s.reeds(380, 430, 0.9), s.reeds(900, 430, -0.8), s.willow(10, 520, 1.7),
  ]),
  'town_5.jpg': s.backdrop('spring', 25, [
    s.clouds(90), s.mountains(330, 200), s.distant(0.35, [s.pagoda(200, 330, 0.7, 7), s.pagoda(1080, 330, 0.55)]),
    s.ground(380, 'paved'), s.wall(0, 1280, 388), s.hall(640, 405, 1.1, '锦云城', '#b8862c'),
    s.inn(190, 420, 1, '酒楼'), s.house(1090, 420, 1.05, '钱庄'), s.stall(900, 428, 0.8, '#35648f'),
    s.stoneLantern(420, 424, 0.85), s.lanterns(-20, 480, 150), s.lanterns(800, 1300, 150),
  ]),
  'town_6.jpg': s.backdrop('autumn', 26, [
    s.sun(420, 180, 44), s.clouds(120), s.mountains(380, 290), s.birds(760, 150), s.woods(395, 80),
    s.ground(392, 'path'), s.tree(430, 410, 0.9), s.tree(930, 408, 0.8), s.inn(680, 420, 1.05, '驿站'),
    s.fence(180, 520, 424), s.flag(860, 428, 0.9, '驿'), s.pavilion(1090, 424, 0.8),
    s.tree(40, 520, 1.7), s.tree(1270, 510, -1.5),
  ]),
}
