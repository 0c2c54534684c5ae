// Ink-wash backdrops. A backdrop is a mood (scenery/moods.libsonnet), a seed and props from back to front; the props
// are in scenery/land, plants, buildings and interiors. Unlike in a layout, y grows DOWNWARDS from the top.
//
// A prop is a function of the scene: the mood's colours with `width`, `height`, a `seed` of the prop's own and
// `tone(colour)`, which puts a colour into the scene's light. A plain drawing will do as well.
local moods = import 'pictures/scenery/moods.libsonnet';
local svg = import 'svg.libsonnet';

local painted(prop, scene) =
  local kind = std.type(prop);
  if kind == 'function' then prop(scene)
  else if kind == 'array' then std.mapWithIndex(function(i, part) painted(part, scene { seed: scene.seed + 1.37 * i }), prop)
  else prop;

(import 'pictures/scenery/land.libsonnet')
+ (import 'pictures/scenery/plants.libsonnet')
+ (import 'pictures/scenery/buildings.libsonnet')
+ (import 'pictures/scenery/interiors.libsonnet')
+ {
  moods:: moods,

  // `dim` (0 to 1) darkens the picture for use behind panels; `zoom` gives a smaller file of the same scene.
  backdrop(mood, seed, props, dim=0, width=1280, height=720, zoom=1)::
    local light = if std.isString(mood) then moods[mood] else mood;
    local scene = light { width: width, height: height, seed: seed, tone(colour):: svg.mix(colour, light.ambient, light.ambience) };
    svg.picture(width, height, [
      svg.rect(0, 0, width, height, svg.down([[0, light.sky[0]], [0.3, light.sky[1]], [0.52, light.sky[2]], [0.7, light.mist]])),
      painted(props, scene),
      svg.grain(width, height, 0.08),
      svg.rect(0, 0, width, height, svg.radial([[0.55, light.ink, 0], [1, light.ink, 0.3]], radius=0.75)),
      if dim > 0 then svg.rect(0, 0, width, height, '#08141c', 0, svg.opacity(dim)),
    ], zoom),

  // Props seen through haze, from 0 (clear) to 1 (lost in it).
  distant(haze, props):: function(scene) svg.filtered(
    0.02,
    '<feFlood flood-color="' + svg.mix(scene.mist, scene.far, 0.4) + '" flood-opacity="' + haze + '"/><feComposite in2="SourceGraphic" operator="atop"/>',
    painted(props, scene)
  ),
}
