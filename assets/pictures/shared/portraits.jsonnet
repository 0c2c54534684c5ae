// What goes with a portrait of 100 x 100: its ground, its selection mark, and the face of a stranger.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local edge = svg.stroke(palette.ink, 1.5);

{
  'txk.png': svg.picture(100, 100, draw.disc(50, 49, 44, palette.jade)),
  'txtbzz.png': svg.picture(112, 112, [
    svg.rect(3, 3, 106, 106, 'none', 11, svg.stroke('#fff2b8', 4.5)),
    svg.inCorners(112, 112, svg.path('M0 28V0H28L20 8H8V20Z', draw.goldLeaf, svg.stroke('#b9781c', 1))),
  ]),
  'txzy.png': svg.picture(100, 100, svg.clipped(svg.circle(50, 49, 38, '#ffffff'), [
    svg.path('M18 92Q20 66 42 62H58Q80 66 82 92Z', draw.enamel(palette.lacquer), edge),
    svg.ellipse(50, 52, 14, 15, svg.down(['#6c4a34', '#e8c09a']), edge),
    svg.path('M35 56Q50 61 65 56L62 68L50 76L38 68Z', palette.vermilion.base, edge),
    svg.path('M16 46L50 20L84 46Q50 55 16 46Z', svg.diagonal([palette.paper.light, palette.gold.base, palette.gold.dark]), edge),
    svg.line('M50 20L32 49M50 20V50M50 20L68 49', palette.gold.dark, 1),
  ])),
}
