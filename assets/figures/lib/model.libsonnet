// Turns drawings, bones and movements into the files of an armature model. Everything is measured as it is drawn:
// y points down, angles run clockwise, and a box is [left, top, width, height].
local ink = import 'figures/lib/ink.libsonnet';
local plist = import 'figures/lib/plist.libsonnet';

local gap = 2;

// Lays the pieces out in rows, the tallest first.
local pack(pieces, density) =
  local sized = [{ piece: p, w: std.ceil(p.box[2] * density), h: std.ceil(p.box[3] * density) } for p in pieces];
  local width = std.foldl(function(widest, s) std.max(widest, s.w + 2 * gap), sized, 512);
  local place(cells, s) =
    local count = std.length(cells);
    local last = if count == 0 then { x: 0, y: gap, w: 0, floor: 0 } else cells[count - 1];
    local fits = last.x + last.w + s.w + 2 * gap <= width;
    local x = if fits then last.x + last.w + gap else gap;
    local y = if fits then last.y else last.floor;
    local floor = std.max(last.floor, y + s.h + gap);
    cells + [s { x: x, y: y, floor: floor }];
  local cells = std.foldl(place, std.sort(sized, function(s) -s.h), []);
  { cells: cells, width: width, height: cells[std.length(cells) - 1].floor };

local drawCell(cell) =
  local box = cell.piece.box;
  '<svg x="' + cell.x + '" y="' + cell.y + '" width="' + cell.w + '" height="' + cell.h + '" preserveAspectRatio="none" viewBox="'
  + box[0] + ' ' + box[1] + ' ' + box[2] + ' ' + box[3] + '">' + cell.piece.svg + '</svg>';

local frameList(cells) = plist({ [c.piece.name]: c.x + ' ' + c.y + ' ' + c.w + ' ' + c.h for c in cells });

// pieces: [{name, box, svg}]; skin: [{bone, piece, additive?}] from back to front; density: pixels per unit.
local files(name, pieces, bones, skin, movements, bounds, density) =
  local sheet = pack(pieces, density);
  local cells = sheet.cells;
  local boxes = { [p.name]: p.box for p in pieces };
  {
    [name + '0.png']: ink.document(sheet.width, sheet.height, ink.all(std.map(drawCell, cells))),
    [name + '0.plist']: frameList(cells),
    [name + '.ExportJson']: std.toString({
      sheets: [name + '0'],
      bounds: bounds,
      bones: bones,
      skin: [s { box: boxes[s.piece] } for s in skin],
      movements: movements,
    }),
  };

local get(object, field, otherwise) = if field in object then object[field] else otherwise;

// The parts as one drawing, in a pose: bone name -> key.
local posed(bones, parts, pose) =
  local byName = { [b.name]: b for b in bones };
  local transform(name) =
    local bone = byName[name], key = get(pose, name, {});
    (if 'parent' in bone then transform(bone.parent) else '')
    + ' translate(' + (bone.at[0] + get(key, 'x', 0)) + ' ' + (bone.at[1] + get(key, 'y', 0)) + ') rotate(' + get(key, 'turn', 0) + ') scale(' + get(bone, 'scale', 1) + ')';
  ink.all([ink.moved(transform(p.bone), p.svg) for p in parts if get(get(pose, p.bone, {}), 'opacity', 1) > 0]);

// The box [left, top, width, height] that the parts cover in a pose, each piece taken as its whole box.
local extent(bones, parts, pose) =
  local byName = { [b.name]: b for b in bones };
  local place(name, point) =
    local bone = byName[name], key = get(pose, name, {}), scale = get(bone, 'scale', 1);
    local turn = get(key, 'turn', 0) * 3.14159265 / 180, x = point[0] * scale, y = point[1] * scale;
    local moved = [
      bone.at[0] + get(key, 'x', 0) + x * std.cos(turn) - y * std.sin(turn),
      bone.at[1] + get(key, 'y', 0) + x * std.sin(turn) + y * std.cos(turn),
    ];
    if 'parent' in bone then place(bone.parent, moved) else moved;
  local shown = [p for p in parts if get(get(pose, p.bone, {}), 'opacity', 1) > 0];
  local corners = [place(p.bone, [p.box[0] + dx * p.box[2], p.box[1] + dy * p.box[3]]) for p in shown for dx in [0, 1] for dy in [0, 1]];
  local least(values) = std.foldl(std.min, values, values[0]), most(values) = std.foldl(std.max, values, values[0]);
  local xs = [c[0] for c in corners], ys = [c[1] for c in corners];
  [least(xs), least(ys), most(xs) - least(xs), most(ys) - least(ys)];

local framed(width, height, view, drawing) = ink.at(width / 2 - view.x * view.zoom, height / 2 - view.y * view.zoom, drawing, view.zoom);

{
  files:: files,
  get:: get,
  extent:: extent,
  bone(name, parent, x, y, scale=1):: { name: name, [if parent != null then 'parent']: parent, at: [x, y], scale: scale },
  part(bone, box, svg):: { name: bone, bone: bone, box: box, svg: svg },

  // A movement from whole poses. steps: [[seconds, pose, ease?]]; `keysOf` gives a pose's key for each bone.
  movement(name, loop, steps, keysOf)::
    local keys = [keysOf(step[1]) for step in steps];
    local timing = [{ time: step[0], [if std.length(step) > 2 then 'ease']: step[2] } for step in steps];
    local last = std.length(steps) - 1;
    {
      name: name,
      loop: loop,
      seconds: steps[last][0],
      tracks: { [bone]: [keys[i][bone] + timing[i] for i in std.range(0, last)] for bone in std.objectFields(keys[0]) },
    },

  // The armature and the two portraits of a figure. A view is {x, y, zoom}: the point that lands in the middle.
  figure(name, bones, parts, movements, bounds, pose, faceView, fullView, backdrop)::
    local drawing = posed(bones, parts, pose);
    files(name, parts, bones, [{ bone: p.bone, piece: p.name } for p in parts], movements, bounds, 2.5) + {
      ['face_' + name + '.png']: ink.document(100, 100, ink.all([
        ink.flat('M0,0H100V100H0Z', backdrop),
        ink.flat('M0,0H100V100H0Z', '#1c1620', 0.45),
        ink.halo(46, 44, 68, '#ffeecb', 0.85),
        framed(100, 100, faceView, drawing),
      ])),
      ['full_' + name + '.png']: ink.document(360, 480, framed(360, 480, fullView, drawing)),
    },

  // The files of a whole cast: model name -> what `build` takes.
  cast(build, models):: std.foldl(function(all, name) all + build(name, models[name]), std.objectFields(models), {}),
}
