// How icons are shaded. A shape is a function of a tint that draws about the origin, within 44 units of it.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local edge = svg.stroke('#1c120c', 1.5);
local lit(material) = svg.linear([[0.05, material.light], [0.5, material.base], [1, material.dark]], 0.15, 0, 0.85, 1);

{
  edge:: edge,
  part(d, material):: svg.path(d, lit(material), edge),
  flat(d, colour):: svg.path(d, colour, edge),
  box(x, y, width, height, material, radius=2):: svg.rect(x, y, width, height, lit(material), radius, edge),
  ball(x, y, radius, material):: [
    svg.circle(x, y, radius, svg.radial([material.light, material.base, material.dark], 0.35, 0.3, 0.75), svg.stroke('#1c120c', std.min(1.5, radius / 4))),
    svg.ellipse(x - radius * 0.32, y - radius * 0.42, radius * 0.24, radius * 0.16, '#ffffff', svg.opacity(0.8)),
  ],
  cord(d, colour, width=3):: [svg.line(d, '#1c120c', width + 2.4), svg.line(d, colour, width)],
  shine(d, width=2):: svg.line(d, '#ffffff', width, svg.opacity(0.6)),
  crease(d, width=1.3):: svg.line(d, '#000000', width, svg.opacity(0.35)),
  tassel(x, y, material, turn=0):: svg.at(x, y, [
    $.part('M-3 3Q-4 12-7 19Q0 22 7 19Q4 12 3 3Z', material),
    $.crease('M-1 7L-3 19M1.5 7L3 19', 0.8),
    $.ball(0, 2, 3.4, palette.gold),
  ], turn=turn),
  sparkle:: ornaments.draw.sparkle,

  // The files icon_SHAPE_TINT.png of every shape in every tint.
  family(shapes):: {
    ['icon_' + shape + '_' + tint + '.png']: svg.picture(96, 96, [
      svg.circle(48, 48, 48, svg.halo(palette.tints[tint].base, 0.5)),
      svg.at(48, 48, shapes[shape](palette.tints[tint])),
    ])
    for shape in std.objectFields(shapes)
    for tint in std.objectFields(palette.tints)
  },
}
