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

local ground = [
  repeated(strewn(1, 46, function(i) svg.ellipse(0, 0, 280, 170, svg.halo(if i % 2 == 0 then mood.grass[0] else mood.leaves[1], 0.6)))),
  repeated(strewn(5, 260, function(i) tuft)),
  repeated(strewn(9, 90, function(i) flowers(if i % 2 == 0 then '#f6c3cc' else mood.mist))),
  repeated([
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
  'cloud.png': svg.picture(620, 110, svg.times(5, function(i)
    svg.ellipse(130 + i * 90, svg.between(2, i, 40, 70), 130, 36, svg.halo('#ffffff', 0.3)))),
}
