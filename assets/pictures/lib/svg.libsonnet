// SVG as text. A drawing is a string, null or a nested array of drawings; y grows downwards.
// A paint is a colour, 'none' or a gradient from this file, which brings its own definition along.
// `more` is further attributes, such as `stroke(...) + opacity(...)`.
// Everything is concatenated, because the interpreter's `%` is a hundred times slower.
local text(drawing) =
  local kind = std.type(drawing);
  if kind == 'string' then drawing
  else if kind == 'array' then std.join('', [text(part) for part in drawing])
  else '';

local define(tag, attributes, content) =
  local id = 'd' + std.md5(attributes + content);
  { url: 'url(#' + id + ')', definition: '<' + tag + ' id="' + id + '" ' + attributes + '>' + content + '</' + tag + '>' };

local definitionOf(paint) = if std.type(paint) == 'string' then '' else paint.definition;
local urlOf(paint) = if std.type(paint) == 'string' then paint else paint.url;
local shape(opening, paint, more) = definitionOf(paint) + opening + ' fill="' + urlOf(paint) + '"' + more + '/>';

// A stop is a colour (evenly spaced) or [offset, colour] or [offset, colour, opacity].
local stops(list) = std.join('', [
  local stop = if std.type(list[i]) == 'string' then [i / (std.length(list) - 1), list[i]] else list[i];
  '<stop offset="' + stop[0] + '" stop-color="' + stop[1] + '"'
  + (if std.length(stop) > 2 then ' stop-opacity="' + stop[2] + '"/>' else '/>')
  for i in std.range(0, std.length(list) - 1)
]);

local group(more, drawing) = '<g' + more + '>' + text(drawing) + '</g>';
local using(property, defined, drawing) = defined.definition + group(' ' + property + '="' + defined.url + '"', drawing);
local filtered(margin, steps, drawing) = using('filter', define(
  'filter',
  'color-interpolation-filters="sRGB" x="' + -margin + '" y="' + -margin + '" width="' + (1 + 2 * margin) + '" height="' + (1 + 2 * margin) + '"',
  steps
), drawing);
local noise(frequency, octaves, seed) =
  '<feTurbulence type="fractalNoise" baseFrequency="' + frequency + '" numOctaves="' + octaves + '" seed="' + seed + '"/>';

local pen(colour, width) = ' stroke="' + colour + '" stroke-width="' + width + '" stroke-linejoin="round" stroke-linecap="round"';
local coordinates(points) = std.join(' ', [p[0] + ',' + p[1] for p in points]);

local channel(colour, i) =
  local digit(at) = local code = std.codepoint(colour[at]); if code > 96 then code - 87 else code - 48;
  digit(1 + 2 * i) * 16 + digit(2 + 2 * i);
local hexDigits = '0123456789abcdef';
local hexByte(value) = local n = std.floor(value + 0.5); hexDigits[n >> 4] + hexDigits[n & 15];
local mix(from, to, t) = '#' + std.join('', [hexByte(channel(from, i) * (1 - t) + channel(to, i) * t) for i in [0, 1, 2]]);

local random(seed, i) = local v = std.sin(seed * 12.9898 + i * 78.233) * 43758.5453; v - std.floor(v);

{
  // A whole picture. With `zoom` it has that many pixels for each unit of the drawing.
  picture(width, height, drawing, zoom=1)::
    '<svg xmlns="http://www.w3.org/2000/svg" width="' + width * zoom + '" height="' + height * zoom + '" viewBox="0 0 ' + width + ' ' + height + '">'
    + text(drawing) + '</svg>',

  // Colours are written '#rrggbb', in lower case.
  mix:: mix,
  lighter(colour, t):: mix(colour, '#ffffff', t),
  darker(colour, t):: mix(colour, '#000000', t),

  // Gradients span the shape that they fill.
  linear(list, x1=0, y1=0, x2=0, y2=1):: define('linearGradient', 'x1="' + x1 + '" y1="' + y1 + '" x2="' + x2 + '" y2="' + y2 + '"', stops(list)),
  down(list):: $.linear(list),
  across(list):: $.linear(list, 0, 0, 1, 0),
  diagonal(list):: $.linear(list, 0, 0, 1, 1),
  radial(list, x=0.5, y=0.5, radius=0.5):: define('radialGradient', 'cx="' + x + '" cy="' + y + '" r="' + radius + '"', stops(list)),
  halo(colour, strength=1):: $.radial([[0, colour, strength], [0.35, colour, strength * 0.55], [0.7, colour, strength * 0.13], [1, colour, 0]]),

  stroke:: pen,
  opacity(value):: ' opacity="' + value + '"',

  rect(x, y, width, height, paint, radius=0, more='')::
    shape('<rect x="' + x + '" y="' + y + '" width="' + width + '" height="' + height + '" rx="' + radius + '"', paint, more),
  circle(x, y, radius, paint, more=''):: shape('<circle cx="' + x + '" cy="' + y + '" r="' + radius + '"', paint, more),
  ellipse(x, y, rx, ry, paint, more=''):: shape('<ellipse cx="' + x + '" cy="' + y + '" rx="' + rx + '" ry="' + ry + '"', paint, more),
  path(d, paint, more=''):: shape('<path d="' + d + '"', paint, more),
  polygon(points, paint, more=''):: shape('<polygon points="' + coordinates(points) + '"', paint, more),
  line(d, paint, width=1, more=''):: definitionOf(paint) + shape('<path d="' + d + '"', 'none', pen(urlOf(paint), width) + more),
  ring(x, y, radius, paint, width=1, more=''):: definitionOf(paint) + $.circle(x, y, radius, 'none', pen(urlOf(paint), width) + more),

  // Path data from commands and numbers: d(['M', 0, y, 'h', width]).
  d(parts):: std.join(' ', ['' + part for part in parts]),
  through(points):: 'M' + coordinates(points),

  // Text centred on (x, y).
  text(x, y, words, size, paint, more='', anchor='middle')::
    definitionOf(paint) + '<text x="' + x + '" y="' + (y + size * 0.35) + '" font-family="LXGW WenKai" font-weight="bold" font-size="' + size
    + '" text-anchor="' + anchor + '" fill="' + urlOf(paint) + '"' + more + '>' + words + '</text>',

  group:: group,
  at(x, y, drawing, scale=1, turn=0):: group(' transform="translate(' + x + ' ' + y + ') rotate(' + turn + ') scale(' + scale + ')"', drawing),
  turned(degrees, drawing):: group(' transform="rotate(' + degrees + ')"', drawing),
  scaled(x, y, drawing):: group(' transform="scale(' + x + ' ' + y + ')"', drawing),
  faded(value, drawing):: group($.opacity(value), drawing),
  // The drawing and its mirror image about the vertical line at `axis`.
  mirrored(drawing, axis=0):: local once = text(drawing); [once, group(' transform="matrix(-1 0 0 1 ' + 2 * axis + ' 0)"', once)],
  // The drawing `count` times around the origin.
  around(count, drawing):: local once = text(drawing); [$.turned(360 * i / count, once) for i in std.range(0, count - 1)],
  // The drawing, made for the top left corner, in all four corners of a box.
  inCorners(width, height, drawing)::
    local top = text($.mirrored(drawing, width / 2)); [top, group(' transform="matrix(1 0 0 -1 0 ' + height + ')"', top)],
  clipped(outline, drawing):: using('clip-path', define('clipPath', '', text(outline)), drawing),
  // The drawing where `stencil` is white.
  masked(stencil, drawing):: using('mask', define('mask', '', text(stencil)), drawing),

  // Filters cost time in proportion to the area that they cover.
  filtered:: filtered,
  blurred(radius, drawing, margin=0.5):: filtered(margin, '<feGaussianBlur stdDeviation="' + radius + '"/>', drawing),
  glowing(colour, radius, drawing, strength=1, drop=0):: filtered(
    0.4,
    '<feGaussianBlur in="SourceAlpha" stdDeviation="' + radius + '"/><feOffset dy="' + drop + '" result="b"/><feFlood flood-color="' + colour
    + '" flood-opacity="' + strength + '"/><feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    drawing
  ),
  shadowed(drawing, radius=2):: $.glowing('#000000', radius, drawing, 0.65, radius * 0.7),
  // Edges that wander by up to `amount`, like ink on paper. `frequency` may be 'x y'.
  rough(amount, frequency, drawing, seed=1):: filtered(
    0.25,
    noise(frequency, 3, seed) + '<feDisplacementMap in="SourceGraphic" scale="' + amount + '" xChannelSelector="R" yChannelSelector="G"/>',
    drawing
  ),
  // Gaps where a dry brush or a worn seal leaves no ink; `wear` runs from 0 to 1.
  worn(wear, frequency, drawing, seed=1):: filtered(
    0.1,
    noise(frequency, 3, seed) + '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 12 0 0 0 ' + (-1.5 - 4.5 * wear) + '"/><feComposite in="SourceGraphic" operator="in"/>',
    drawing
  ),
  // A box of dark speckles or blotches, to lay over a surface.
  grain(width, height, strength, frequency=0.7, seed=1):: filtered(
    0,
    noise(frequency, 2, seed) + '<feColorMatrix values="0 0 0 0 .22 0 0 0 0 .16 0 0 0 0 .08 ' + 2 * strength + ' 0 0 0 ' + -0.6 * strength + '"/>',
    $.rect(0, 0, width, height, '#000000')
  ),

  // The i-th number of a repeatable series, from 0 to 1 or from `low` to `high`.
  random:: random,
  between(seed, i, low, high):: low + (high - low) * random(seed, i),
  times(count, draw):: std.makeArray(std.floor(count), draw),
}
