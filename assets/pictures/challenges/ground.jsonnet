// The scenery of the endless challenge.
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local mood = s.moods.spring;

// The ground is drawn in the screen's own units, with y upwards, and repeats every `tile`.
local tile = 1455, left = -640, width = 2560, zoom = 1.308;
local repeated(drawing) = [svg.at(0, shift * tile, drawing) for shift in [-1, 0, 1]];
local strewn(seed, count, draw) = svg.times(count, function(i)
  svg.at(left + width * svg.random(seed, i), tile * svg.random(seed + 1, i), draw(i), svg.between(seed + 2, i, 0.6, 1.4)));

local way = 'M-260 0Q-260 160 20 160H1170C1620 160 1620 700 1170 700H120C-160 700-260 860-260 1100V1455';
local road(paint, breadth, more='') = svg.path(way, 'none', ' stroke="' + paint + '" stroke-width="' + breadth + '"' + more);
local tuft = svg.line('M-10 0l-7 24M0 0v32M10 0l8 22', mood.leaves[1], 3.5, svg.opacity(0.6));
local flowers(colour) = [svg.circle(p[0], p[1], 4.5, colour) for p in [[0, 0], [16, 9], [-9, 17]]];

local scene = mood { seed: 4, tone(colour):: colour };
local cutOut(width, height, prop) = svg.picture(width, height, prop(scene));

// Lies in the bend of the way. Its plants are drawn upside down, since y points upwards here.
local pond =
  local shore = 'M-330 0C-330 70-210 96-90 80S130 104 240 84S350 30 330-20S190-92 60-78S-120-98-220-78S-330-50-330 0Z';
  svg.at(790, 432, [
    svg.path(shore, 'none', svg.stroke(mood.leaves[0], 44) + svg.opacity(0.18)),
    svg.path(shore, svg.down([mood.water[1], svg.mix(mood.water[0], mood.water[1], 0.45)]), svg.stroke(mood.stone[1], 20)),
    svg.path(shore, 'none', svg.stroke(mood.stone[0], 15) + ' stroke-dasharray="16 19 6 20 26 18"'),
    svg.times(12, function(i) svg.line(svg.d(['M', svg.between(11, i, -260, 200), svg.between(12, i, -56, 56), 'h', svg.between(13, i, 24, 70)]), '#ffffff', 2.5, svg.opacity(0.35))),
    [svg.at(p[0], p[1], svg.scaled(1.1, -1.7, s.lotus(0, 0)(scene { seed: p[0] }))) for p in [[-190, -10], [190, 10]]],
  ]);

local ground = [
  repeated(strewn(1, 46, function(i) svg.ellipse(0, 0, 280, 170, svg.halo(if i % 2 == 0 then mood.grass[0] else mood.leaves[1], 0.6)))),
  repeated(strewn(5, 260, function(i) tuft)),
  repeated(strewn(9, 90, function(i) flowers(if i % 2 == 0 then '#f6c3cc' else mood.mist))),
  repeated([
    pond,
    road(mood.leaves[0], 262, svg.opacity(0.2)),
    road(mood.stone[1], 240),
    road(mood.stone[0], 240, ' stroke-dasharray="56 4"'),
    road(mood.stone[1], 204),
    road(mood.earth[0], 196),
    road(mood.earth[1], 196, ' stroke-dasharray="3 107"' + svg.opacity(0.7)),
    road(mood.earth[1], 70, svg.opacity(0.7)),
    road(svg.mix(mood.earth[0], mood.stone[0], 0.6), 64),
    road(mood.earth[1], 64, ' stroke-dasharray="0 55 3 52"' + svg.opacity(0.7)),
  ]),
];

local skyline = s.backdrop(mood, 7, [
  s.sun(170, 120, 36),
  s.mountains(200, 190),
  s.distant(0.35, s.pagoda(1110, 196, 0.36)),
  s.woods(206, 40, 0.35),
], height=400);

{
  'endlessBg.jpg': svg.picture(1958, 1113, [
    svg.rect(0, 0, 1958, 1113, svg.mix(mood.grass[0], mood.grass[1], 0.55)),
    svg.at(-left / zoom, 1112, svg.scaled(1 / zoom, -1112 / tile, ground)),
    svg.grain(1958, 1113, 0.12),
  ]),
  // Hides the far end of the ground, and melts into it.
  'endlessHorizon.png': svg.picture(1280, 270, svg.masked(
    svg.rect(0, 0, 1280, 270, svg.down([[0.72, '#ffffff'], [1, '#ffffff', 0]])),
    skyline
  )),
  'endless_pine.png': cutOut(480, 290, s.pine(240, 284)),
  'endless_blossom.png': cutOut(400, 280, s.blossom(200, 266, 0.85)),
  'endless_bush.png': cutOut(160, 76, s.bush(80, 66, 1.1, '#f6c3cc')),
  'endless_rock.png': cutOut(200, 120, s.rock(100, 108, 0.8)),
  'endless_lantern.png': cutOut(120, 140, s.stoneLantern(60, 132, 1.1)),
  'cloud.png': svg.picture(620, 110, svg.times(5, function(i)
    svg.ellipse(130 + i * 90, svg.between(2, i, 40, 70), 130, 36, svg.halo('#ffffff', 0.3)))),
}
