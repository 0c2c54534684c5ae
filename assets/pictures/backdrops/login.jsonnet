// The pictures of signing in and loading.
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

// A swordsman seen from behind, his cloak and hair in the wind.
local wanderer(x, y, scale) = svg.at(x, y, [
  svg.path('M-9-20L-11 0H0L-1-20ZM4-20L6 0H17L12-20Z', '#16262e'),
  svg.path('M-5-108Q-17-104-18-88L-14-66Q-20-40-34-16Q-8-8 18-15Q16-44 11-66L16-92Q14-104 5-108Z', svg.across(['#8fa8b4', '#f4f0e4', '#fff2d4']), svg.stroke('#16262e', 1)),
  svg.path('M-14-70H12V-63H-14Z', '#16262e'),
  svg.line('M-40-26L32-80', '#16262e', 3.4),
  svg.line('M17-75L24-67M32-80h.1', '#d9ae58', 3.4),
  svg.path('M8-108Q-8-112-18-102Q-44-84-84-88Q-72-78-60-76Q-78-64-104-66Q-84-48-58-52Q-62-42-76-34Q-30-34-8-68Q6-86 8-108Z', svg.diagonal(['#d8482c', '#7c1a16']), svg.stroke('#16262e', 1)),
  svg.line('M-8-98Q-30-72-60-70M-6-86Q-24-58-50-52', '#5c1210', 1.2),
  svg.circle(2, -116, 8, '#e8c4a0'),
  svg.path('M7-123Q-4-130-7-118Q-22-108-42-112Q-26-100-4-107Q4-110 7-123Z', '#16262e'),
  svg.path('M-23-119Q-8-126 1-138Q12-128 27-124Q2-116-23-119Z', svg.across(['#6c5430', '#d8b468']), svg.stroke('#16262e', 1)),
], scale);

{
  'bg_login.jpg': s.backdrop('dawn', 5, [
    s.sun(960, 250, 74),
    s.clouds(130),
    s.range(470, 270, 0.1, 7),
    s.range(530, 250, 0.45, 6),
    s.peak(1170, 620, 460, 520, 0.85),
    s.waterfall(1150, 330, 560, 22),
    s.peak(70, 600, 380, 440, 0.7),
    s.peak(880, 640, 330, 230, 0.8),
    s.distant(0.3, s.pagoda(872, 440, 0.3)),
    s.cloudSea(520),
    s.crane(850, 300, 0.8, 6),
    s.crane(1010, 180, 0.55, 12),
    s.crane(760, 372, 0.45),
    s.cliff(400, 560),
    s.pine(30, 566, 1.55),
    wanderer(340, 562, 1.3),
    s.mist(720, 60, 0.5),
    s.blossom(1290, 830, -1.3),
  ]),
  'bg_loading.jpg': s.backdrop('dusk', 12, [
    s.sun(1010, 150, 56),
    s.clouds(150),
    s.mountains(450, 290),
    s.water(460),
    s.birds(640, 200),
    s.distant(0.35, s.boat(880, 490, 0.5, true)),
    s.boat(480, 540, 1),
    s.reeds(60, 740, 2.2),
    s.reeds(1220, 740, -1.8),
  ]),
}
