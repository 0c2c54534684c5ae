// What the guide's steps are made from.
local sides = { left: 0, right: 1, below: 2, above: 3 };
local boxes = ['Panel', 'ScrollView', 'PageView'];

// Every widget of that name below `widget`, with its position in the window.
local search(widget, name, parentX, parentY) =
  local options = { x: 0, y: 0 } + widget.options;
  local x = parentX + options.x;
  local y = parentY + options.y;
  if options.name == name
  then [{ anchor: if std.member(boxes, widget.classname) then [0, 0] else [0.5, 0.5] } + options + { x: x, y: y }]
  else std.flatMap(function(child) search(child, name, x, y), widget.children);

{
  // One step. `rect` is the highlighted [x, y, width, height] in design units, from its lower left corner; `side` is
  // where the tip of at most six characters goes; `level` is the role's level from which the step is shown; `task`
  // marks a step that the hub's task list completes.
  area(rect, side, tip, level=1, task=false):: {
    areaPosX: std.floor(rect[0]),
    areaPosY: std.floor(rect[1]),
    areaWidth: std.ceil(rect[2]),
    areaHeight: std.ceil(rect[3]),
    tipsPos: sides[side],
    tipsContent: tip,
    level: level,
    isTaskAction: if task then 1 else 0,
  },

  // The rectangle of a layout's widget, so that moving the widget moves the step. `size` is for a widget that takes its
  // size from its picture.
  rectOf(layout, name, size=[84, 84])::
    local widget = { width: size[0], height: size[1] } + search(layout.widgetTree, name, 0, 0)[0];
    [widget.x - widget.anchor[0] * widget.width, widget.y - widget.anchor[1] * widget.height, widget.width, widget.height],

  around(x, y, width, height):: [x - width / 2, y - height / 2, width, height],
}
