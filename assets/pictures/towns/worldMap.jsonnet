// The world map: a painted scroll with a landmark for each town and the road between them.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

// A landmark stands just above its town's button.
local spots = [[place.x, 720 - place.y - 20] for place in import 'places.libsonnet'];

local landmarks = [
  function(x, y) [s.blossom(x - 56, y - 4, 0.34), s.hut(x, y, 0.42), s.blossom(x + 60, y, -0.3)],
  function(x, y) [s.house(x - 50, y - 6, 0.32), s.gate(x + 24, y, 0.36)],
  function(x, y) [s.bamboo(x - 50, y - 2, 0.3), s.bamboo(x + 50, y - 2, 0.3), s.pavilion(x, y, 0.4)],
  function(x, y) [s.willow(x - 54, y, 0.32), s.inn(x, y, 0.34), s.boat(x + 110, y + 10, 0.36, true)],
  function(x, y) [s.pagoda(x + 66, y - 8, 0.26), s.hall(x - 10, y, 0.4, '', '#b8862c')],
  function(x, y) [s.tree(x - 56, y - 2, 0.36), s.house(x, y, 0.38), s.blossom(x + 58, y, -0.32, '#e0642c')],
  function(x, y) [s.pine(x - 60, y, 0.3), s.pagoda(x, y, 0.34)],
  function(x, y) [s.fence(x - 70, x + 70, y, 22), s.gate(x, y, 0.38), s.flag(x + 66, y, 0.36)],
  function(x, y) [s.tent(x - 26, y, 0.42), s.tent(x + 44, y + 2, 0.3, '#35648f')],
  function(x, y) [s.bareTree(x - 48, y, 0.36), s.tent(x + 6, y, 0.36, '#4a4458'), s.birds(x, y - 90, 4)],
  function(x, y) [s.crystals(x - 50, y, 0.4), s.hut(x + 8, y, 0.36)],
  function(x, y) [s.peak(x, y + 4, 220, 120, 0.8), s.hall(x, y, 0.3, '', '#b8862c'), s.crane(x - 110, y - 80, 0.36)],
];

local land = svg.rect(0, 120, 1280, 600, svg.down([[0, '#e6dfbc', 0], [0.12, '#e6dfbc', 1], [0.6, '#d5d8a8', 1], [1, '#b9cb96', 1]]));
local desert = svg.ellipse(110, 200, 300, 120, svg.halo('#e2b468', 1));
local course = 'M660 270C700 300 760 290 880 300S900 430 900 500S1000 660 960 740';
local river = svg.rough(14, 0.02, [svg.line(course, '#6f9f9c', 36), svg.line(course, '#a9d0c8', 26)]);
local road = svg.line(svg.through([[spot[0], spot[1] + 20] for spot in spots]), '#8a4a2c', 4, ' stroke-dasharray="2 11"');
local hills = [[320, 250, 200, 110], [660, 300, 170, 90], [960, 330, 200, 110], [1200, 400, 240, 170], [70, 440, 220, 130], [400, 470, 130, 56], [650, 500, 160, 76], [320, 700, 260, 84], [780, 730, 240, 80]];

{
  'worldmap.jpg': s.backdrop('spring', 40, [
    s.range(190, 150, 0.2, 8),
    land,
    desert,
    river,
    [s.peak(hill[0], hill[1], hill[2], hill[3], 0.6) for hill in hills],
    road,
    std.mapWithIndex(function(i, spot) landmarks[i](spot[0], spot[1]), spots),
    svg.rect(5, 5, 1270, 710, 'none', 0, svg.stroke(palette.lacquer.base, 10)),
    svg.rect(11, 11, 1258, 698, 'none', 0, svg.stroke(palette.gold.base, 2)),
  ]),
  // Rings a town's button, and plants a flag beside it.
  'worldmap_here.png': svg.picture(200, 150, [
    svg.glowing(palette.amber.light, 4, svg.line(ornaments.draw.cartouche(30, 48, 140, 52), palette.gold.light, 4)),
    svg.shadowed([
      svg.line('M42 52V8', palette.wood.dark, 3),
      svg.path('M44 8Q62 8 80 21Q62 24 44 36Z', ornaments.draw.enamel(palette.vermilion), svg.stroke(palette.gold.base, 1.5)),
      svg.circle(42, 7, 4, palette.gold.base),
    ], 1.5),
  ]),
} + ornaments.medallion('worldmap_battle', '战', '闯荡江湖', 116, palette.vermilion)
