// The first three towns. In every town the ground below y 430 stays clear for the figures.
local s = import 'pictures/lib/scenery.libsonnet';

{
  'town_1.jpg': s.backdrop('spring', 21, [
    s.sun(800, 170, 46), s.clouds(110), s.mountains(370, 280), s.birds(520, 150),
    s.woods(372, 56), s.water(368, 410), s.bridge(600, 398, 0.62),
    s.ground(402, 'path'),
    s.blossom(395, 412, 0.75), s.hut(250, 424, 1.05), s.blossom(800, 410, -0.7),
    s.house(960, 420, 0.95), s.hut(1170, 426, 0.9), s.fence(1030, 1280, 436), s.fence(0, 150, 436),
    s.bush(740, 420, 0.7, '#f6d860'), s.rock(470, 420, 0.5),
    s.blossom(10, 520, 1.7), s.blossom(1290, 500, -1.35),
  ]),
  'town_2.jpg': s.backdrop('dawn', 22, [
    s.clouds(120), s.mountains(350, 250), s.distant(0.4, s.pagoda(790, 350, 0.5)), s.woods(385, 60),
    s.ground(385, 'paved'), s.wall(0, 1280, 392),
    s.house(110, 415, 1.05, '药铺'), s.inn(370, 415, 1), s.gate(650, 415, 0.95, '青石镇'),
    s.house(930, 415, 1.05, '布庄'), s.stall(1140, 428, 0.95), s.jars(520, 424, 0.5),
    s.blossom(1290, 500, -1.3),
  ]),
  'town_3.jpg': s.backdrop('summer', 23, [
    s.range(380, 320, 0.2), s.waterfall(760, 170, 390, 26), s.bambooGrove(390, 0.15, 22), s.woods(395, 60),
    s.ground(392, 'path'), s.hut(330, 420, 1.1), s.pavilion(950, 420, 1),
    s.bamboo(560, 410, 0.9), s.bamboo(1130, 420, 1.1), s.stoneLantern(810, 424, 0.8), s.rock(660, 420, 0.6),
    s.bamboo(40, 560, 1.9), s.bamboo(1260, 580, 1.9), s.bush(150, 440, 0.9, '#f4b0c4'),
  ]),
}
