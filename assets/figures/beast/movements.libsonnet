// How four-legged animals move.
local model = import 'figures/lib/model.libsonnet';

local rest = {
  x: 0,
  y: 0,
  dip: 0,  // the whole animal; its body over its legs
  rear: 0,  // how far the chest is raised
  look: 0,
  gape: 0,
  tail: 0,
  shut: 0,
  aura: 0,
  fore: [0, 0],
  hind: [0, 0],  // [shoulder or hip, knee], forwards from hanging
  stagger: 6,  // how far the far legs are ahead of the near ones
};

local keysOf(pose) = {
  root: { x: pose.x, y: pose.y },
  aura: { opacity: pose.aura, scale: 1 + pose.aura },
  body: { y: pose.dip, turn: pose.rear },
  neck: { turn: pose.look / 2 - 20 },
  head: { turn: pose.look / 2 + 20 - pose.rear / 2 },
  jaw: { turn: -pose.gape },
  eyes: { opacity: 1 - pose.shut },
  lids: { opacity: pose.shut },
  tail: { turn: pose.tail },
  nearFore: { turn: pose.fore[0] - pose.rear },
  nearForeShin: { turn: pose.fore[1] },
  farFore: { turn: pose.fore[0] - pose.rear + pose.stagger },
  farForeShin: { turn: pose.fore[1] - pose.stagger },
  nearHind: { turn: pose.hind[0] - pose.rear - 14 },
  nearHindShin: { turn: pose.hind[1] + 14 },
  farHind: { turn: pose.hind[0] - pose.rear - 8 + pose.stagger },
  farHindShin: { turn: pose.hind[1] + 8 - pose.stagger },
};

local movement(name, loop, steps) = model.movement(name, loop, steps, keysOf);
local breath = rest { dip: 1.2, look: -4, tail: 14, fore: [-8, 16], hind: [-6, 12] };
local crouch = rest { x: 10, dip: 10, rear: -6, look: -10, tail: -18, fore: [-35, 85], hind: [-25, 65] };
local pounce = rest { x: -34, y: -16, rear: 10, gape: 30, tail: 36, fore: [80, -15], hind: [-42, -25], stagger: 16 };
local rampant = rest { dip: -13, rear: 38, look: 16, gape: 12, tail: -10, fore: [85, -80], stagger: 22, aura: 0.5 };
local roar = rest { x: -12, dip: 4, rear: -4, look: 14, gape: 38, tail: -24, fore: [32, -10], hind: [-16, 0], aura: 1 };
local struck = rest { x: 12, dip: -2, rear: 12, look: 24, gape: 20, tail: 30, fore: [28, -20], shut: 1 };
local lying = rest { dip: 26, look: -50, tail: 62, fore: [78, 12], hind: [-62, -28], stagger: 3, shut: 1 };
local gallop(direction) =
  local reach = rest { y: -9, rear: 5, tail: 30, fore: [55, -15], hind: [-40, -25], stagger: -18 };
  local gather = rest { y: -4, rear: -3, tail: 8, fore: [-32, -40], hind: [48, -25], stagger: 18 };
  local land = rest { rear: -8, look: -6, tail: 14, fore: [10, -5], hind: [5, -60], stagger: 22 };
  local push = rest { rear: 9, look: 4, tail: 22, fore: [45, -95], hind: [5, 5], stagger: -14 };
  local cycle = if direction > 0 then [push, reach, land, gather, push] else [push, gather, land, reach, push];
  [[i / 8, cycle[i], 'linear'] for i in std.range(0, 4)];

{
  portrait:: keysOf(rest),
  // A divine beast's skill is a long, looping display; a wild animal's keeps the time of every other fighter's.
  all(divine):: [
    movement('Waiting', true, [[0, rest], [0.7, breath], [1.4, rest], [2, breath], [2.06, breath { shut: 1 }], [2.14, breath { shut: 1 }], [2.2, breath], [2.8, rest]]),
    movement('Attacking', false, [[0, rest], [0.22, crouch, 'out'], [0.35, pounce, 'in'], [0.48, crouch { x: -36, dip: 6 }], [0.7, rest]]),
    movement('SkillAttacking', divine, if divine
    then [[0, rest], [0.25, crouch], [0.6, rampant], [0.8, rampant { fore: [105, -50], stagger: -25 }], [1, roar, 'in'], [1.3, roar { look: 22, aura: 0.6 }], [1.5, rest]]
    else [[0, rest], [0.38, rampant, 'out'], [0.55, roar, 'in'], [0.78, roar { aura: 0 }], [1, rest]]),
    movement('MoveForward', true, gallop(1)),
    movement('Dying', false, [[0, rest], [0.16, struck, 'out'], [0.55, lying { look: -10 }, 'in'], [0.8, lying]]),
    movement('MoveBackward', true, gallop(-1)),
    movement('UnderAttacking', true, [[0, rest], [0.08, struck, 'out'], [0.22, struck { rear: 6 }], [0.45, rest]]),
    movement('Recovering', true, [[0, rest], [0.35, rest { look: 22, tail: -20, shut: 1, aura: 0.6 }], [0.7, rest]]),
    movement('Evading', false, [[0, rest], [0.14, rest { x: 36, y: -16, rear: 12, fore: [40, -60], hind: [20, -20] }, 'out'], [0.28, crouch { x: 40 }], [0.5, rest]]),
    movement('Death', false, [[0, lying], [0.1, lying]]),
  ],
}
