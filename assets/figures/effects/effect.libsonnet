// The template of effect armatures: a list of layers, each a sprite with keyframes, from back to front.
local ink = import 'figures/lib/ink.libsonnet';
local model = import 'figures/lib/model.libsonnet';

// A key is written as [seconds, what changes], and keeps the rest of the key before it.
local track(keys) = std.foldl(function(done, key) done + [(if done == [] then {} else done[std.length(done) - 1]) + key[1] + { time: key[0] }], keys, []);
local layer(sprite, keys) = { sprite: sprite, track: track(keys) };
// Between 0 and 1, the same in every build.
local chance(i, salt) = local n = std.sin(i * 12.9898 + salt * 78.233) * 43758.5; n - std.floor(n);

// sprites: name -> {box, svg}. The effect lasts until its last key.
local build(name, effect) =
  local layers = effect.layers, sprites = effect.sprites, indexes = std.range(0, std.length(layers) - 1);
  model.files(
    name,
    pieces=[sprites[sprite] { name: sprite } for sprite in std.objectFields(sprites)],
    bones=[model.bone('layer' + i, null, 0, 0) for i in indexes],
    skin=[{ bone: 'layer' + i, piece: layers[i].sprite, additive: model.get(sprites[layers[i].sprite], 'additive', false) } for i in indexes],
    movements=[{
      name: 'Effect',
      loop: model.get(effect, 'loop', false),
      seconds: std.foldl(function(end, l) std.max(end, l.track[std.length(l.track) - 1].time), layers, 0),
      tracks: { ['layer' + i]: layers[i].track for i in indexes },
    }],
    bounds=model.get(effect, 'bounds', [-100, -200, 200, 200]),
    density=model.get(effect, 'density', 1.5)
  );

{
  cast(effects):: model.cast(build, effects),
  layer:: layer,
  chance:: chance,
  times(count, make):: [make(i) for i in std.range(0, count - 1)],
  // Appears as `from`, changes quickly into `to`, and fades there.
  flash(sprite, start, seconds, from, to)::
    layer(sprite, [[start, from { opacity: 0 }], [start + 0.03, { opacity: 1 }], [start + seconds * 0.55, to { ease: 'out' }], [start + seconds, { opacity: 0 }]]),
  // Speeds from one place to another, and is gone soon after it arrives.
  dart(sprite, start, arrival, from, to)::
    layer(sprite, [[start, from { opacity: 0 }], [start + 0.04, { opacity: 1 }], [arrival, to { ease: 'in' }], [arrival + 0.22, { opacity: 0 }]]),
  // Copies fly apart from a point.
  burst(sprite, count, start, x, y, reach, seconds=0.5)::
    $.times(count, function(i)
      local angle = (i + chance(i, 1)) / count * 6.283, far = reach * (0.6 + 0.4 * chance(i, 2)), turn = angle * 57.3;
      $.flash(sprite, start, seconds, { x: x, y: y, turn: turn, scale: 1.2 }, { x: x + far * std.cos(angle), y: y + far * std.sin(angle), scale: 0.4 + chance(i, 3) * 0.5 })),
  // Copies float up from the ground.
  rise(sprite, count, start, width, height)::
    $.times(count, function(i)
      $.flash(sprite, start + chance(i, 4) * 0.3, 0.5, { x: (i / (count - 1) - 0.5) * width, y: -chance(i, 5) * 50, scale: 0.5 }, { y: -height * (0.5 + chance(i, 6) / 2), scale: 0.7 + chance(i, 7) / 2 })),
}
