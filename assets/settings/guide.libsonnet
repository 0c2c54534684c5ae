// The newbie guide. Tips are written here as usual, and the build converts them to GBK.
local sides = { left: 0, right: 1, below: 2, above: 3 };

// One step: `rect` is the highlighted [x, y, width, height] in design units, from its lower left corner; `side` is where
// the tip goes; `level` is the role's level from which the step is shown; `task` marks a step that the hub's task list
// completes.
local area(rect, side, tip, level=1, task=false) = {
  areaPosX: rect[0],
  areaPosY: rect[1],
  areaWidth: rect[2],
  areaHeight: rect[3],
  tipsPos: sides[side],
  tipsContent: tip,
  level: level,
  isTaskAction: if task then 1 else 0,
};

{
  newbie: 0,
  guideStep: 1,
  // Entry i is step i + 1.
  areas: [],
}
