// A lacquer panel out of whose lower part a painting rises, dark enough for bright text to lie on it.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;

function(width, height, mood, seed, props, dim) [
  draw.panel(width, height),
  svg.masked(
    svg.path(draw.scooped(9, 9, width - 18, height - 18, 8), svg.down([[0.1, '#ffffff', 0], [0.62, '#ffffff', 1]])),
    s.backdrop(mood, seed, props, dim, width, height)
  ),
  svg.inCorners(width, height, svg.at(14, 14, svg.faded(0.75, draw.fret(palette.gold.base)), 0.62)),
]
