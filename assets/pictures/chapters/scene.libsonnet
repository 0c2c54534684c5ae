// The pictures of one chapter's scenery, all cut from its backdrop.
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

// The backdrop from (x, y) on, at that scale.
local cut(backdrop, x, y, scale) = svg.at(-x * scale, -y * scale, backdrop, scale);

// For each stage's thumbnail: the corner and the width of its view.
local views = [[0, 150, 400], [760, 170, 360], [180, 60, 480], [880, 110, 400], [560, 30, 520], [450, 130, 380]];

local button(backdrop, name, edge) = svg.picture(198, 66, [
  svg.clipped(svg.rect(2, 2, 194, 62, '#fff', 8), [
    cut(backdrop, 240, 200, 0.25),
    svg.rect(0, 0, 198, 66, svg.across([[0, palette.ink, 0.15], [0.5, palette.ink, 0.65], [1, palette.ink, 0.15]])),
  ]),
  svg.rect(2, 2, 194, 62, 'none', 8, svg.stroke(edge, 2.5)),
  svg.shadowed(svg.text(99, 33, name, 30, '#fbeecb')),
]);

// `elite` is the [id, name] of the elite chapter that returns to this scenery.
function(id, name, backdrop, elite=null)
  {
    ['stage_%d.jpg' % id]: backdrop,
    ['chapter_scene_%d.jpg' % id]: svg.picture(925, 290, cut(backdrop, 0, 90, 925 / 1280)),
    ['chapter_button_%d.png' % id]: button(backdrop, name, '#b8924e'),
    [if elite != null then 'chapter_elite_button_%d.png' % elite[0]]: button(backdrop, elite[1], '#c8503a'),
  } + {
    ['stage_%d_%d.jpg' % [id, i + 1]]: svg.picture(179, 168, cut(backdrop, views[i][0], views[i][1], 179 / views[i][2]))
    for i in std.range(0, std.length(views) - 1)
  }
