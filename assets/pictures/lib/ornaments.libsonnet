// The ornaments of the interface. `draw` holds parts to compose; everything else gives a finished picture.
// A `material` is one of the palette's, such as palette.jade.
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local gold = palette.gold;
local gilt = svg.down([[0, gold.light], [0.45, gold.base], [0.8, '#b0832f'], [1, gold.base]]);
local goldLeaf = svg.down([[0.15, '#fffbe2'], [0.5, '#fbdc84'], [0.85, '#dd9a30']]);
local enamel(material) = svg.down([[0, material.light], [0.4, material.base], [1, material.dark]]);
local sunken(material) = { light: material.dark, base: svg.mix(material.base, material.dark, 0.45), dark: material.base };

// The outline of a box whose corners are scooped out.
local scooped(x, y, width, height, r) =
  local arc(dx, dy) = ['a', r, r, 0, 0, 0, dx, dy];
  svg.d(['M', x + r, y, 'h', width - 2 * r] + arc(r, r) + ['v', height - 2 * r] + arc(-r, r)
        + ['h', 2 * r - width] + arc(-r, -r) + ['v', 2 * r - height] + arc(r, -r) + ['z']);

// The outline of a box whose ends come to a point like a brace.
local cartouche(x, y, width, height) =
  local h = height / 2, e = std.min(height * 0.34, 18);
  local tip(s) = [
    'c',
    s * e * 0.55,
    0,
    s * e * 0.6,
    s * h * 0.3,
    s * e * 0.6,
    s * h * 0.5,
    'q',
    0,
    s * h * 0.35,
    s * e * 0.4,
    s * h * 0.5,
    'q',
    -s * e * 0.4,
    s * h * 0.15,
    -s * e * 0.4,
    s * h * 0.5,
    'c',
    0,
    s * h * 0.2,
    -s * e * 0.05,
    s * h * 0.5,
    -s * e * 0.6,
    s * h * 0.5,
  ];
  svg.d(['M', x + e, y, 'h', width - 2 * e] + tip(1) + ['h', 2 * e - width] + tip(-1) + ['z']);

// An auspicious cloud, about 100 by 40, whose tail trails to the right of the origin.
local cloud(paint, edge) = [
  svg.path('M-2 12C-20 14-24-8-8-10C-8-26 16-28 20-13C32-20 44-10 40-1C52 4 62 2 78-4C68 12 50 14 36 11C26 19 8 20-2 12Z', paint, svg.stroke(edge, 1.4)),
  svg.line('M-8-10C2-12 6-2 0 2C-4 4-8 0-5-3M20-13C22-6 16-2 12-5M40-1C36 7 24 7 23 1C23-3 28-4 30-1', edge, 1.4),
];

local fret(paint) = [
  svg.line('M0 34V0H34M6 26V6H26V14H14V26ZM20 20h.1', paint, 1.6),
  svg.line('M34 0c8 0 10 7 5 8c-3 0-3-3-1-4M0 34c0 8 7 10 8 5c0-3-3-3-4-1', paint, 1.4),
];

local lozenge(x, y, r, paint=gilt) = svg.polygon([[x - r, y], [x, y - r], [x + r, y], [x, y + r]], paint);

local lettering(x, y, words, size, paint=goldLeaf, edge=palette.ink, weight=0.02) = [
  svg.text(x, y, words, size, edge, svg.stroke(edge, size * (0.1 + weight) + 1)),
  svg.text(x, y, words, size, paint, if weight == 0 then '' else svg.stroke(if std.isString(paint) then paint else paint.url, size * weight)),
];

// One sweep of a loaded brush that runs dry towards both ends.
local brush(width, height, colour=palette.ink, seed=1) =
  local bristles = 26;
  local bristle(i) =
    local t = i / (bristles - 1), edge = std.pow(2 * t - 1, 2), slack = std.min(height * 0.9, width * 0.2);
    local left = 5 + slack * (edge * 0.5 + svg.random(seed, i) * 0.3);
    local right = width - 5 - slack * (edge * 0.55 + svg.random(seed + 1, i) * 0.75);
    local y = height * (0.15 + 0.7 * t), thick = height * 0.075;
    svg.path(svg.d(['M', left, y, 'C', left, y - thick, right - slack * 2, y - thick, right, y - height * 0.02, 'C', right - slack * 2, y + thick, left, y + thick, left, y]), colour);
  svg.rough(std.min(7, height * 0.1), '.025 .3', svg.times(bristles, bristle), seed);

local disc(x, y, radius, material) = [
  svg.shadowed(svg.circle(x, y, radius, gilt, svg.stroke('#3a2610', 1)), radius * 0.05 + 0.5),
  svg.circle(x, y, radius * 0.88, svg.radial([material.light, material.base, material.dark], 0.42, 0.25, 0.8), svg.stroke('#3a2610', 1)),
  svg.ring(x, y, radius * 0.77, gold.light, 0.8, svg.opacity(0.45)),
  svg.ellipse(x, y - radius * 0.44, radius * 0.58, radius * 0.37, svg.down([[0, '#ffffff', 0.24], [1, '#ffffff', 0]])),
];

local plate(width, height, material) = [
  svg.shadowed(svg.path(cartouche(2, 2, width - 4, height - 6), gilt, svg.stroke('#3a2610', 1)), 1.2),
  svg.path(cartouche(5.5, 4.5, width - 11, height - 11), enamel(material), svg.stroke('#2a1a0c', 0.8)),
  svg.path(cartouche(10, 8, width - 20, height - 18), svg.down([[0, '#ffffff', 0.12], [0.5, '#ffffff', 0]]), svg.stroke(gold.light, 0.8) + ' stroke-opacity=".35"'),
];

local panel(width, height) = [
  svg.path(scooped(1, 1, width - 2, height - 2, 9), svg.down(['#3a2920', '#271b16', '#1d1411']), svg.stroke('#0d0806', 2)),
  svg.line(scooped(3, 3, width - 6, height - 6, 9), svg.down([gold.light, gold.base, '#a87b32']), 2.4),
  svg.line(scooped(7.5, 7.5, width - 15, height - 15, 8), gold.dark, 1, svg.opacity(0.7)),
  svg.inCorners(width, height, [svg.at(14, 14, svg.faded(0.75, fret(gold.base)), 0.62), svg.circle(4, 4, 3, gold.base, svg.stroke('#3a2610', 0.8))]),
];

local paper(width, height) = [
  svg.rect(1, 1, width - 2, height - 2, svg.radial([[0, palette.paper.light], [0.7, palette.paper.base], [1, '#dcc38f']], radius=0.75), 5, svg.stroke('#5a3d1e', 2)),
  svg.line(scooped(7, 7, width - 14, height - 14, 6), '#a8492f', 1.2, svg.opacity(0.65)),
];

// A square seal with up to four characters, or a long one with its words in a row.
local seal(x, y, size, words, colour=palette.vermilion.base) =
  local count = std.length(words), q = size * 0.215;
  local places = [[[0, 0]], [[0, -q], [0, q]], [[q, -q], [q, q], [-q, 0]], [[q, -q], [q, q], [-q, -q], [-q, q]]][count - 1];
  local width = if count == 2 then size * 0.62 else size;
  svg.at(x, y, svg.rough(size * 0.05, 0.15, [
    svg.rect(-width / 2, -size / 2, width, size, colour, size * 0.1),
    svg.times(count, function(i) svg.text(places[i][0], places[i][1], words[i], size * (if count == 1 then 0.76 else 0.42), palette.cream, svg.stroke(palette.cream, size * 0.012))),
  ]));

local sparkle(x, y, r, colour='#ffffff') = svg.at(x, y, svg.path('M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z', colour), r / 10);

local withPressed(name, material, draw) = { [name + '.png']: draw(material), [name + '_p.png']: draw(sunken(material)) };

{
  draw:: {
    gilt: gilt,
    goldLeaf: goldLeaf,
    enamel: enamel,
    scooped: scooped,
    cartouche: cartouche,
    cloud: cloud,
    fret: fret,
    lozenge: lozenge,
    lettering: lettering,
    brush: brush,
    disc: disc,
    plate: plate,
    panel: panel,
    paper: paper,
    seal: seal,
    sparkle: sparkle,
  },

  panel(width, height):: svg.picture(width, height, panel(width, height)),
  paper(width, height):: svg.picture(width, height, paper(width, height)),
  brush(width, height, colour=palette.ink, opacity=0.88, seed=1):: svg.picture(width, height, svg.faded(opacity, brush(width, height, colour, seed))),
  seal(size, words, colour=palette.vermilion.base):: svg.picture(size, size, seal(size / 2, size / 2, size - 6, words, colour)),

  // A lacquered board between two gilt clouds.
  plaque(width, height, words='', material=palette.vermilion)::
    local wing = height * 0.95;
    svg.picture(width, height, [
      svg.shadowed(svg.mirrored(svg.at(width - wing, height * 0.53, cloud(gilt, '#5c3c14'), height / 86), width / 2), 1.2),
      svg.at(wing - 4, 1, plate(width - 2 * wing + 8, height - 1, material)),
      if words != '' then lettering(width / 2, height / 2 - 1, words, height * 0.48),
    ]),

  // Outlined words on a transparent ground, in a picture that just holds them.
  caption(words, size=32, paint=goldLeaf, edge=palette.ink)::
    local width = std.ceil(size * (std.length(words) + 0.4)), height = std.ceil(size * 1.35);
    svg.picture(width, height, lettering(width / 2, height / 2, words, size, paint, edge)),

  // Large brush-written words over a sweep of colour, for a moment of triumph or defeat.
  banner(words, size=110, material=palette.vermilion, paint=goldLeaf)::
    local width = std.ceil(size * (std.length(words) + 2.6)), height = std.ceil(size * 2);
    svg.picture(width, height, [
      svg.ellipse(width / 2, height / 2, width / 2, height / 2, svg.halo(material.light, 0.7)),
      svg.at(0, height * 0.2, brush(width, height * 0.72, palette.ink, 4), turn=-2),
      svg.at(size * 0.3, height * 0.24, brush(width - size * 0.6, height * 0.6, material.base, 7), turn=-2),
      svg.at(width - size * 0.98, height * 0.74, cloud(gilt, '#5c3c14'), size / 110),
      svg.at(size * 0.98, height * 0.3, svg.scaled(-1, 1, cloud(gilt, '#5c3c14')), size / 120),
      svg.shadowed(svg.rough(size * 0.035, 0.07, lettering(width / 2, height / 2, words, size, paint, svg.darker(material.dark, 0.6), 0.04)), 3),
    ]),

  // The words of an inked rubber stamp in their double border.
  stamp(width, height, words, colour='#e8402c'):: svg.picture(width, height, svg.worn(0.35, 0.12, [
    svg.rect(6, 6, width - 12, height - 12, '#2a0c08', height * 0.12, ' fill-opacity=".45"' + svg.stroke(colour, height * 0.06)),
    svg.rect(height * 0.13, height * 0.13, width - height * 0.26, height * 0.74, 'none', height * 0.06, svg.stroke(colour, height * 0.02)),
    svg.text(width / 2, height / 2, words, std.min(height * 0.58, (width - height * 0.35) / std.length(words)), colour, svg.stroke(colour, height * 0.025)),
  ])),

  // Each of the following gives two files, NAME.png and the pressed NAME_p.png, to add to a source's object.
  withPressed:: withPressed,

  button(name, words='', width=160, height=56, material=palette.vermilion):: withPressed(name, material, function(shade) svg.picture(width, height, [
    plate(width, height, shade),
    if words != '' then lettering(width / 2, height / 2 - 1, words, std.min(height * 0.46, (width - 36) / std.length(words)), palette.cream, svg.darker(material.dark, 0.3), 0),
  ])),

  // A round button. `emblem` is a drawing about the origin for a button 100 wide.
  round(name, emblem, size=64, material=palette.lacquer):: withPressed(name, material, function(shade) svg.picture(size, size, [
    disc(size / 2, size / 2 - 1, size * 0.44, shade),
    svg.at(size / 2, size / 2 - 1, emblem, size / 100),
  ])),

  // A round button with a glyph (or a drawing, as for `round`) and, with a caption, a quarter taller than wide.
  medallion(name, glyph, caption='', size=84, material=palette.lacquer):: withPressed(name, material, function(shade)
    local isGlyph = std.isString(glyph) && std.length(glyph) == 1;
    svg.picture(size, if caption == '' then size else std.ceil(size * 1.25), [
      svg.at(size / 2, size / 2, svg.around(8, svg.at(0, 0, svg.circle(0, -size * 0.36, size * 0.125, gold.base, svg.stroke('#4a3012', 1)), turn=22.5))),
      disc(size / 2, size / 2, size * 0.44, shade),
      if isGlyph then lettering(size / 2, size / 2, glyph, size * 0.48, goldLeaf, svg.darker(material.dark, 0.3))
      else svg.at(size / 2, size / 2, glyph, size / 100),
      if caption != '' then [
        svg.at(0, size * 0.9, svg.faded(0.8, brush(size, size * 0.35))),
        lettering(size / 2, size * 1.07, caption, std.min(size * 0.25, (size - 6) / std.length(caption)), palette.cream, weight=0),
      ],
    ])),

  // An image font of the digits 0 to 9, each in a cell of the given size.
  digits(width, height, paint=goldLeaf, edge=palette.ink)::
    svg.picture(10 * width, height, svg.times(10, function(i) lettering(width * (i + 0.5), height / 2, '' + i, height * 0.98, paint, edge, 0.045))),
}
