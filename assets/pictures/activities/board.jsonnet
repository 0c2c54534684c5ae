// The board of the daily tasks: a pale landscape, and the posts along the road across it.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local s = import 'pictures/lib/scenery.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local width = 640;
local height = 584;

// Through the posts of the layout, which lie five to a row.
local road = 'M70 484H570C640 484 640 356 570 356H70C0 356 0 228 70 228H570C640 228 640 100 570 100H70';

{
  'daily_board.jpg': s.backdrop('autumn', 12, width=width, height=height, props=[
    s.range(200, 170, 0.15),
    s.birds(470, 50, 4),
    s.range(330, 170, 0.35),
    s.pagoda(380, 322, 0.22),
    s.water(330),
    s.boat(250, 424, 0.45, true),
    s.ground(450, 'grass'),
    s.tree(500, 462, 0.36),
    s.hut(140, 462, 0.4),
    svg.rect(0, 0, width, height, palette.paper.light, 0, svg.opacity(0.3)),
    svg.line(road, palette.wood.dark, 17, svg.opacity(0.7)),
    svg.line(road, palette.paper.base, 13),
    svg.line(road, palette.vermilion.base, 2.5, ' stroke-dasharray="6 8"'),
  ]),
  'daily_post.png': svg.picture(68, 68, draw.disc(34, 33, 29, palette.jade)),
  // A pin, which leaves the chest of its post in sight.
  'daily_marker.png': svg.picture(64, 80, [
    svg.path('M14 48L32 78L50 48Z', draw.gilt, svg.stroke(palette.ink, 1.5)),
    draw.disc(32, 32, 28, palette.vermilion),
    draw.lettering(32, 32, '侠', 32),
  ]),
}
