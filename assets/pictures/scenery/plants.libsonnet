// Trees and smaller plants, each standing on (x, y). A negative scale mirrors one.
local svg = import 'pictures/lib/svg.libsonnet';

local between = svg.between;
local standing(x, y, scale, drawing) = svg.at(x, y, svg.scaled(scale, std.abs(scale), drawing));
local shade(scene, radius) = svg.ellipse(10, 2, radius, radius * 0.14, svg.halo(scene.ink, 0.45));
local bark(scene) = svg.across([scene.tone('#6a5040'), scene.tone('#2e221e')]);
// Foliage repeats a few clumps, each turned into text once.
local once(drawing) = svg.group('', drawing);

local blob(seed, count, rx, ry, draw) = svg.times(count, function(i)
  local angle = between(seed, i, 0, 6.283), r = std.sqrt(svg.random(seed + 1, i));
  draw(rx * r * std.cos(angle), ry * r * std.sin(angle), i));

// The limbs of a tree as {from, to, width, depth}, depth counting down to 0 at the twigs.
local limbs(seed, from, angle, length, width, depth) =
  local to = [from[0] + length * std.sin(angle), from[1] - length * std.cos(angle) * 0.9];
  local fork(side) = limbs(seed * 1.31 + side + 2, to, angle * 0.8 + side * between(seed, side + 2, 0.35, 0.85), length * between(seed, side + 5, 0.62, 0.86), width * 0.6, depth - 1);
  [{ from: from, to: to, width: width, depth: depth, bend: between(seed, 0, -0.22, 0.22) }] + if depth == 0 then [] else fork(-1) + fork(1);

local branches(scene, tree) = svg.rough(5, 0.07, [
  local dx = limb.to[0] - limb.from[0], dy = limb.to[1] - limb.from[1];
  svg.line(svg.d(['M', limb.from[0], limb.from[1], 'q', dx / 2 - dy * limb.bend, dy / 2 + dx * limb.bend, dx, dy]), scene.tone('#3a2a24'), limb.width)
  for limb in tree
] + [svg.path('M-20 3Q-8-6-8-34H8Q8-6 22 3Z', scene.tone('#3a2a24'))]);

// A tree whose twigs carry a clump of each shade, the darkest behind the branches.
local crowned(scene, x, y, scale, clump) =
  local tree = limbs(scene.seed, [0, 0], 0.1, 86, 18, 4);
  local layer(level, depth, lift) =
    local drawing = clump(level);
    svg.times(std.length(tree), function(i) if tree[i].depth <= depth then
      svg.at(tree[i].to[0] + between(scene.seed + level, i, -12, 12), tree[i].to[1] - lift + between(scene.seed + level + 4, i, -8, 8), drawing, between(scene.seed, i, 0.75, 1.15), between(scene.seed + level, i + 50, -40, 40)));
  standing(x, y, scale, [shade(scene, 150), layer(0, 2, -4), branches(scene, tree), layer(1, 1, 4), layer(2, 0, 12)]);

local bambooSpray(colour) = once([
  svg.at(p[0], p[1], svg.path('M0 0Q16-7 46 0Q16 5 0 0Z', colour), p[3], p[2])
  for p in [[14, -4, -18, 0.9], [14, -4, 22, 1], [14, -4, 62, 0.8], [40, -10, 2, 0.9], [40, -10, 42, 0.85]]
] + [svg.line('M0 0Q20-8 40-10', colour, 1)]);

local stalk(scene, seed, x, y, height, width, colour, spray) = svg.at(x, y, [
  svg.line('M0 0V' + -height, colour, width),
  svg.line('M' + -width * 0.2 + ' 0V' + -height, '#ffffff', width * 0.2, svg.opacity(0.22)),
  svg.path(std.join('', svg.times(height / 48, function(i) svg.d(['M', -width * 0.65, -24 - i * 48, 'h', width * 1.3, 'v2h', -width * 1.3, 'z']))), scene.ink, svg.opacity(0.45)),
  svg.times(8, function(i) svg.at(0, -height * (1 - i * 0.07), svg.scaled(1 - 2 * (i & 1), 1, svg.turned(between(seed, i + 3, -40, 12), spray)), between(seed, i + 20, 0.6, 1.05))),
], turn=between(seed, 0, -6, 6));

{
  blossom(x, y, scale=1, colour='#ee8fa4'):: function(scene)
    local shades = [scene.tone(c) for c in [svg.mix(colour, '#a03058', 0.25), colour, svg.lighter(colour, 0.65)]];
    local flower(level) = once([svg.line('M0-2.8h.1M2.7-.9h.1M1.6 2.3h.1M-1.6 2.3h.1M-2.7-.9h.1', shades[level], 3.8), if level > 0 then svg.circle(0, 0, 1, shades[0])]);
    [
      standing(x, y, scale, blob(scene.seed, 30, 130, 14, function(px, py, i) svg.ellipse(px, py + 6, 2.8, 1.3, shades[1 + (i & 1)]))),
      crowned(scene, x, y, scale, function(level) local one = flower(level); once([
        if level == 0 then svg.ellipse(0, 0, 46, 34, svg.halo(shades[1], 0.7)),
        blob(scene.seed + level * 3, 11, 29, 19, function(px, py, i) svg.at(px, py, one, between(level, i, 0.6, 1.15))),
      ])),
    ],

  // Green, or red and gold in autumn.
  tree(x, y, scale=1):: function(scene) crowned(scene, x, y, scale, function(level) once([
    if level == 0 then svg.ellipse(0, 0, 27, 18, scene.leaves[0], svg.opacity(0.8)),
    svg.path(std.join('', blob(scene.seed + level * 3, 30 - level * 5, 33, 20, function(px, py, i)
      'M' + px + ' ' + py + if (i & 1) == 0 then 'q7-5 12 3q-8 3-12-3' else 'q-8-3-10 6q8 1 10-6')), scene.leaves[level]),
  ])),

  bareTree(x, y, scale=1):: function(scene) standing(x, y, scale, [shade(scene, 90), branches(scene, limbs(scene.seed, [0, 0], 0.1, 80, 17, 5))]),

  pine(x, y, scale=1):: function(scene)
    local needles(colour) = once([svg.path('M-17 0A17 13 0 0 1 17 0Z', colour, svg.opacity(0.75)), svg.line('M-21-2L0 1L21-2M-18-9L0 1L18-9M-12-14L0 1L12-14M-4-17L0 1L4-17', colour, 1.1)]);
    local tufts = [needles(colour) for colour in [svg.mix(scene.leaves[2], '#4c8064', if scene.isSnowy then 0 else 0.6), scene.tone('#2c5a48'), scene.tone('#16362e')]];
    local pad = once(svg.times(3, function(row) svg.times(3 + row, function(i) svg.at((i - 1 - row / 2) * 24 + between(scene.seed + row, i, -5, 5), row * 8 - 16 + between(scene.seed + row + 3, i, -3, 3), tufts[row]))));
    standing(x, y, scale, [
      shade(scene, 110),
      svg.rough(6, 0.08, [
        svg.line('M10-122Q60-146 96-134T160-140M2-168Q-34-190-78-176M8-196Q52-204 92-216M4-206Q-10-214-22-230M96-132q10-26 30-36', scene.tone('#33261f'), 6),
        svg.path('M-24 3Q-6-20-14-60Q-16-96 0-124Q4-146-8-170Q-4-210 20-262L25-260Q10-210 8-174Q24-146 18-118Q6-90 10-56Q14-20 26 3Z', bark(scene), svg.stroke(scene.ink, 1.5)),
        svg.line('M-8-20q6 5 11 0M-7-44q5 4 10 0M-8-70q5 4 9 0M-3-96q4 4 8 0M5-126q4 3 7 0', scene.ink, 1.2, svg.opacity(0.6)),
      ]),
      [svg.at(p[0], p[1], pad, p[2]) for p in [[24, -256, 0.95], [-22, -228, 0.7], [90, -214, 0.9], [-76, -182, 0.9], [124, -170, 0.65], [164, -138, 0.85], [70, -142, 0.6]]],
    ]),

  willow(x, y, scale=1):: function(scene)
    local strands(level) =
      local d = std.join('', svg.times(26, function(i)
        local seed = scene.seed + level, t = between(seed, i, -1, 1), reach = t * 46;
        svg.d(['M', t * 78 + 6, -236 + t * t * 44 + between(seed + 3, i, -14, 34), 'c', reach * 0.7, -26, reach, 10, reach + 3, 60, 'q2 40 10', between(seed + 6, i, 40, 120)])));
      local colour = svg.mix(scene.leaves[std.min(2, level + 1)], scene.leaves[level], 0.4);
      [svg.line(d, colour, 0.9), svg.line(d, colour, 3.4, ' stroke-dasharray="4 7" opacity=".85"')];
    standing(x, y, scale, [
      shade(scene, 140),
      svg.ellipse(6, -170, 150, 105, svg.halo(scene.leaves[1], 0.55)),
      strands(0),
      svg.rough(5, 0.07, svg.path('M-22 3Q-4-30-14-80Q-16-130-56-200L-50-203Q-16-160-4-126Q6-180 4-230H9Q16-190 12-150Q34-190 66-208L68-204Q18-160 12-96Q8-40 24 3Z', bark(scene))),
      strands(1),
      strands(2),
    ]),

  bamboo(x, y, scale=1, count=6):: function(scene)
    local sprays = [bambooSpray(scene.leaves[level]) for level in [1, 0]];
    standing(x, y, scale, [shade(scene, 110), svg.times(count, function(i)
      stalk(scene, scene.seed + i, (i - count / 2) * 20, between(scene.seed, i, -4, 8), between(scene.seed + 1, i, 240, 380), 6 + (i & 1) * 2, svg.mix(scene.leaves[1], scene.leaves[2 - 2 * (i & 1)], 0.3), sprays[i & 1]))]),

  // Bamboo across the whole picture; `nearness` as for mountains.
  bambooGrove(y, nearness=0.5, count=18):: function(scene)
    local colour = svg.mix(scene.mist, scene.leaves[1], 0.25 + nearness * 0.75), spray = bambooSpray(svg.mix(scene.mist, scene.leaves[0], 0.2 + nearness * 0.7));
    svg.times(count, function(i) stalk(scene, scene.seed + i, scene.width * (i + svg.random(scene.seed, i)) / count, y, y * between(scene.seed + 1, i, 0.8, 1.1), 5 + nearness * 8, colour, spray)),

  // A hazy line of treetops, to put behind buildings or along a shore.
  woods(y, height=70, nearness=0.5):: function(scene) svg.rough(16, 0.09, svg.times(44, function(i)
    local h = height * between(scene.seed, i, 0.4, 1), colour = svg.mix(scene.mist, scene.leaves[i & 1], 0.3 + nearness * 0.6);
    svg.ellipse(between(scene.seed + 1, i, 0, scene.width), y - h * 0.4, h * between(scene.seed + 2, i, 0.5, 0.9), h * 0.6, svg.down([[0, colour], [1, svg.mix(colour, scene.mist, 0.6)]])))),

  // With a colour it is in flower.
  bush(x, y, scale=1, flowers=null):: function(scene) standing(x, y, scale, [
    shade(scene, 70),
    svg.rough(9, 0.16, svg.times(3, function(level) blob(scene.seed + level, 8, 38 - level * 4, 9, function(px, py, i) svg.circle(px, py - 14 - level * 8, 16 - level * 4.5, scene.leaves[level])))),
    if flowers != null then blob(scene.seed + 7, 16, 42, 16, function(px, py, i) svg.circle(px, py - 24, 2.8, scene.tone(flowers))),
  ]),

  reeds(x, y, scale=1):: function(scene) standing(x, y, scale, svg.times(14, function(i) svg.at(between(scene.seed, i, -36, 36), 0, [
    svg.path('M-1 0Q0-50 14-92Q3-50 2 0ZM0-20Q-8-50-26-58Q-6-44 1-12Z', scene.leaves[i & 1]),
    svg.path('M13-88Q16-112 36-116Q30-98 13-88Z', scene.tone('#eadcb4')),
  ], between(scene.seed + 1, i, 0.5, 1), between(scene.seed + 2, i, -16, 10)))),

  lotus(x, y, scale=1):: function(scene) standing(x, y, scale, [
    blob(scene.seed, 10, 90, 20, function(px, py, i) svg.at(px, py, svg.path('M0 0L20 6C-8 14-32 4-24-3C-12-12 36-8 26 3Z', svg.down([scene.leaves[2], scene.leaves[1]]), svg.stroke(scene.leaves[0], 0.7)))),
    blob(scene.seed + 3, 3, 70, 14, function(px, py, i) svg.at(px, py - 16, [
      svg.line('M0 0V16', scene.leaves[0], 1.5),
      [svg.turned(angle, svg.path('M0 0Q-8-9 0-19Q8-9 0 0Z', svg.down([scene.tone('#ec6f92'), scene.tone('#fff0f0')]))) for angle in [-62, 62, -30, 30, 0]],
    ])),
  ]),
}
