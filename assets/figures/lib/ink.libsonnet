// The brushes that figures and effects are drawn with. Each gives SVG text. Texts are joined rather than formatted,
// because std.format would take most of the build's time.
local black = '#2a1c1e';
local round = ' stroke-linecap="round" stroke-linejoin="round"';
local stop(at, colour, opacity) = '<stop offset="' + at + '" stop-color="' + colour + '" stop-opacity="' + opacity + '"/>';
local flat(d, fill, opacity=1) = '<path d="' + d + '" fill="' + fill + '" opacity="' + opacity + '"/>';
local line(d, colour=black, width=0.7, opacity=1) =
  '<path d="' + d + '" fill="none" stroke="' + colour + '" stroke-width="' + width + '" opacity="' + opacity + '"' + round + '/>';
local inked(d, fill, width=1) = '<path d="' + d + '" fill="' + fill + '" stroke="' + black + '" stroke-width="' + width + '"' + round + '/>';
local ellipse(x, y, rx, ry) = 'M' + (x - rx) + ',' + y + 'a' + rx + ',' + ry + ' 0 1 0 ' + 2 * rx + ',0a' + rx + ',' + ry + ' 0 1 0 ' + -2 * rx + ',0Z';
local shape(d, fill) = flat(d, fill) + inked(d, 'url(#shade)');
local all(drawings) = std.join('', drawings);
local defs = '<defs><linearGradient id="shade" x2="1" y2="0.25">' + stop(0, '#fff', 0.24) + stop(0.4, '#fff', 0) + stop(0.66, '#24123a', 0.04)
             + stop(0.72, '#24123a', 0.17) + stop(1, '#24123a', 0.3) + '</linearGradient>'
             + all(['<filter id="blur' + r + '" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="' + r + '"/></filter>' for r in [1, 3, 6]])
             + '</defs>';

{
  black:: black,
  gold:: '#edc25a',
  steel:: '#dfe9f0',
  wood:: '#8a5a34',
  red:: '#c9362c',
  jade:: '#5cc09c',
  paper:: '#f6efdd',

  // Joins drawings; a null, as an `if` without `else` gives, draws nothing.
  all:: all,
  ellipse:: ellipse,
  flat:: flat,
  line:: line,
  inked:: inked,
  // Outlined, and lit from the left.
  shape:: shape,
  ball(x, y, r, fill):: shape(ellipse(x, y, r, r), fill),
  oval(x, y, rx, ry, fill, opacity=1):: flat(ellipse(x, y, rx, ry), fill, opacity),
  // A thick outlined stroke: a collar, a cord, a shaft.
  band(d, colour, width):: line(d, black, width + 1.5) + line(d, colour, width),
  // A shape with a pattern that ends at its edge. The id must be unique within a model.
  patterned(id, d, fill, pattern)::
    flat(d, fill) + '<clipPath id="' + id + '"><path d="' + d + '"/></clipPath><g clip-path="url(#' + id + ')">' + pattern + '</g>' + inked(d, 'url(#shade)'),
  moved(transform, drawing):: '<g transform="' + transform + '">' + drawing + '</g>',
  at(x, y, drawing, scale=1, turn=0):: self.moved('translate(' + x + ' ' + y + ') rotate(' + turn + ') scale(' + scale + ')', drawing),
  // The radius is 1, 3 or 6.
  blurred(radius, drawing):: '<g filter="url(#blur' + radius + ')">' + drawing + '</g>',
  // A disc that fades towards its rim.
  halo(x, y, r, colour, opacity=1)::
    local id = 'halo' + colour[1:];
    '<radialGradient id="' + id + '">' + stop(0, colour, 1) + stop(0.45, colour, 0.5) + stop(1, colour, 0) + '</radialGradient>'
    + flat(ellipse(x, y, r, r), 'url(#' + id + ')', opacity),
  // Defines url(#id), running from the top of a shape to its bottom through [colour, opacity] pairs.
  fade(id, stops)::
    '<linearGradient id="' + id + '" x2="0" y2="1">' + all([stop(i / (std.length(stops) - 1), stops[i][0], stops[i][1]) for i in std.range(0, std.length(stops) - 1)]) + '</linearGradient>',
  text(words, size, paint):: '<text text-anchor="middle" font-family="LXGW WenKai" font-weight="bold" font-size="' + size + '" stroke-linejoin="round" ' + paint + '>' + words + '</text>',
  document(width, height, drawing):: '<svg xmlns="http://www.w3.org/2000/svg" width="' + width + '" height="' + height + '">' + defs + drawing + '</svg>',
}
