// The hub's plates, frames and marks.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local gold = palette.gold;

// A ring that is broad enough to hide the corners of a square portrait twice `inner` wide.
local portraitRing(inner, material) =
  local outer = inner * 1.44, middle = (inner + outer) / 2, half = std.ceil(outer + 4);
  svg.picture(2 * half, 2 * half, svg.at(half, half, [
    svg.shadowed(svg.ring(0, 0, middle, draw.enamel(material), outer - inner), 1.5),
    svg.around(12, svg.at(-2, -middle + 1, draw.cloud(draw.gilt, material.dark), inner / 300)),
    [[svg.ring(0, 0, radius, '#3a2610', 5), svg.ring(0, 0, radius, draw.gilt, 3.2)] for radius in [inner, outer - 1]],
  ]));

local rolePlate = svg.picture(410, 124, [
  svg.faded(0.93, draw.brush(410, 124, seed=3)),
  svg.rect(200, 50, 185, 40, svg.across([[0, palette.ink], [0.85, palette.ink, 0.9], [1, palette.ink, 0]])),
  svg.rect(20, 14, 350, 96, svg.across([[0, palette.ink, 0.9], [0.8, palette.ink, 0.6], [1, palette.ink, 0]])),
  svg.rect(20, 52, 350, 1.2, svg.across([[0, gold.base, 0.9], [1, gold.base, 0]])),
]);

local mark(drawing, paint, halo) = svg.picture(48, 60, [
  svg.ellipse(24, 30, 24, 30, svg.halo(halo, 0.85)),
  drawing('#3a1a08', 6),
  drawing(paint, 0),
]);
local exclamation(paint, edge) = svg.path('M17 9Q24 3 31 9L27 37Q24 40 21 37ZM24 43a5 5 0 1 0 .1 0Z', paint, svg.stroke('#3a1a08', edge));
local question(paint, edge) = [
  svg.line('M13 19C13 4 36 4 35 19C35 27 24 27 24 36', paint, 7 + edge),
  svg.circle(24, 49, 4.6 + edge / 2, paint),
];
local dull = svg.down(['#f0f0ec', '#9a9c9c']);

local mist(seed) = svg.picture(520, 170, svg.faded(0.5, svg.rough(30, '.01 .05', svg.times(5, function(i) svg.ellipse(
  150 + 55 * i, svg.between(seed, i, 65, 105), 120, svg.between(seed + 1, i, 22, 42), svg.halo('#ffffff')
)), seed)));

{
  'zjm_role_plate.png': rolePlate,
  'zjm_role_ring.png': portraitRing(46, palette.vermilion),
  'zjm_task_ring.png': portraitRing(36, palette.jade),
  'zjm_level.png': svg.picture(48, 48, draw.disc(24, 24, 21, palette.lacquer)),
  'zjm_foot.png': svg.picture(8, 64, svg.rect(0, 0, 8, 64, svg.down([[0, palette.ink, 0], [1, palette.ink, 0.6]]))),
  'zjm_raise.png': svg.picture(32, 32, svg.path('M16 3L29 17H21V28H11V17H3Z', draw.enamel(palette.tints.green), svg.stroke('#0e2a1a', 2))),
  'rw_gth.png': mark(exclamation, draw.goldLeaf, '#ffc94a'),
  'rw_gthh.png': mark(exclamation, dull, '#ffffff'),
  'rw_wh.png': mark(question, draw.goldLeaf, '#ffc94a'),
  'rw_whh.png': mark(question, dull, '#ffffff'),
  'yunwu_1.png': mist(1),
  'yunwu_2.png': mist(4),
}
+ ornaments.button('zjm_vip', 'VIP', 84, 38, palette.amber)
