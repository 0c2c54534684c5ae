// The cell that holds an item: its ground, its selection mark and the frame of each quality, which lies over the icon.
local shapes = import 'pictures/icons/equipment.libsonnet';
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local size = 110;
local cell(drawing) = svg.picture(size, size, drawing);
local border(inset, paint, more='') = svg.rect(inset, inset, size - 2 * inset, size - 2 * inset, paint, 10 - inset, more);

local ground = [
  border(2, svg.radial(['#3a2b22', '#140d0b'], radius=0.65), svg.stroke('#5e4729', 2)),
  svg.inCorners(size, size, svg.line('M9 20V9H20', '#5e4729', 1.2, svg.opacity(0.7))),
];

// A cell's count stands in the top right corner, where three digits reach the cell's edge, and the frame lies over
// it. So the frame keeps thin and close to the edge, and fades to a trace behind the count, ornament and all.
local ornament = svg.path('M1 22V8q0-7 7-7H22q-2 6-9 6q1 7-6 6q0 7-6 9Z', draw.gilt, svg.stroke('#4a3012', 0.8));

local frame(tint, isOrnate) = cell(svg.masked(
  [
    svg.rect(0, 0, size, size, '#ffffff'),
    svg.ellipse(101, 17, 26, 22, svg.radial([[0.45, '#4d4d4d'], [1, '#ffffff']])),
  ],
  [
    border(1, svg.radial([[0.55, tint.base, 0], [1, tint.base, 0.5]], radius=0.72)),
    svg.line('M8.5 1.5H101.5q7 0 7 7V101.5q0 7-7 7H8.5q-7 0-7-7V8.5q0-7 7-7Z', svg.diagonal([tint.light, tint.base, tint.dark, tint.base, tint.light]), 2.4),
    border(3.2, 'none', svg.stroke('#000000', 0.8) + svg.opacity(0.45)),
    if isOrnate then svg.inCorners(size, size, ornament),
  ]
));

// The mark of a selected or pressed cell lies over the texts of the cell: an item's count, of up to five digits, along
// the top from the right, its level in the bottom left, a skill's level along the bottom. It lights the left and right
// edges and the top left and bottom right corners, and fades away before it reaches any of those texts. A blur is cut
// off at the picture's edge, so each cleared place is also cleared outright within its feathered edge.
local clearOfCaptions = [
  svg.rect(0, 0, size, size, '#ffffff'),
  svg.blurred(4, [svg.rect(28, -20, 108, 60, '#000000'), svg.rect(-20, 72, 118, 60, '#000000')], 1),
  svg.rect(36, 0, size - 36, 32, '#000000'),
  svg.rect(0, 80, 90, size - 80, '#000000'),
];
local bracket = svg.path('M0 30V0H30L23 7H7V23Z', '#fff6cf', svg.stroke('#b9781c', 1));

local qualities = ['white', 'green', 'blue', 'purple', 'orange', 'red', 'gold'];
local sites = { tk: 'helmet', yf: 'robe', kz: 'trousers', xz: 'boots', wq: 'sword', xl: 'necklace', jz: 'ring', yp: 'pendant' };

{
  'xzbk.png': cell(ground),
  'xzbk_xz.png': cell(svg.masked(clearOfCaptions, [
    border(4, svg.radial([[0.5, '#ffc23a', 0], [1, '#ffc23a', 0.5]], radius=0.55)),
    svg.glowing('#ffc23a', 3, border(3, 'none', svg.stroke('#fff2b8', 3.5))),
    svg.glowing('#ffc23a', 2, [bracket, svg.group(' transform="rotate(180 55 55)"', bracket)]),
  ])),
  'zbtp_fy.png': svg.picture(28, 28, [
    svg.polygon([[14, 1], [27, 14], [14, 27], [1, 14]], draw.gilt, svg.stroke('#3a2610', 1)),
    draw.lozenge(14, 14, 9, svg.diagonal(['#ffb0a0', '#df3d32', '#7e1418'])),
    draw.sparkle(12, 11, 4),
  ]),
} + {
  ['zbk0' + (i + 1) + '.png']: frame(palette.tints[qualities[i]], i >= 3)
  for i in std.range(0, std.length(qualities) - 1)
} + {
  // The ghost is faint enough to vanish behind the piece that is worn over it.
  ['zjzb_' + site + 'k.png']: cell([
    ground,
    svg.masked(svg.at(55, 55, shapes[sites[site]](palette.tints.white), 0.72), border(2, '#8c7048', svg.opacity(0.5))),
  ])
  for site in std.objectFields(sites)
}
