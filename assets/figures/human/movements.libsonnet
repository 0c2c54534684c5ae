// How people move. A pose is written in a fighter's terms and turned into bone keys here.
local model = import 'figures/lib/model.libsonnet';

local legLength = 46;
local degrees(radians) = std.floor(radians * 180 / 3.14159 + 0.5);

local standing = {
  x: 0,
  y: 0,
  fall: 0,  // the whole body; it falls backwards
  shift: 0,
  dip: 1,  // the hips, back and down
  lean: 0,
  nod: 0,  // forwards
  lead: [25, 50],
  rear: [-18, 40],  // [shoulder, elbow], forwards from hanging; the lead arm holds the weapon
  aim: 0,  // where the weapon points: 0 is up, -90 ahead
  front: [-9, 0],
  back: [9, 0],  // the feet: [x, lift]
  wind: 0,  // how far hair, sash and cape stream backwards
  shut: 0,
  trail: 0,
};

// Bends a leg so that its foot lands where the pose wants it.
local leg(pose, hip, foot) =
  local dx = foot[0] - hip - pose.shift, dy = legLength - pose.dip - foot[1];
  local swing = degrees(std.atan(-dx / dy));
  local bend = degrees(std.acos(std.min(1, std.sqrt(dx * dx + dy * dy) / legLength)));
  [swing + bend, -2 * bend, bend - swing - foot[1] * 2, swing];

local keysOf(pose) =
  local front = leg(pose, -5, pose.front), back = leg(pose, 5, pose.back);
  local lead = pose.lead, rear = pose.rear, wind = pose.wind, lean = pose.lean;
  {
    root: { x: pose.x, y: pose.y, turn: pose.fall },
    hips: { x: pose.shift, y: pose.dip },
    torso: { turn: -lean },
    head: { turn: lean / 2 - pose.nod },
    eyes: { opacity: 1 - pose.shut },
    lids: { opacity: pose.shut },
    tail: { turn: -wind },
    sash: { turn: -wind * 1.5 },
    cape: { turn: lean - wind * 0.75 },
    leadArm: { turn: lead[0] },
    leadForearm: { turn: lead[1] },
    weapon: { turn: pose.aim + lean - lead[0] - lead[1] },
    rearArm: { turn: rear[0] },
    rearForearm: { turn: rear[1] },
    frontThigh: { turn: front[0] },
    frontShin: { turn: front[1] },
    frontFoot: { turn: front[2] },
    backThigh: { turn: back[0] },
    backShin: { turn: back[1] },
    backFoot: { turn: back[2] },
    frontFlap: { turn: std.max(-4, front[0] * 0.55 - 6) },
    backFlap: { turn: std.min(4, back[3] / 2 + 2) - wind / 4 },
    trail: { opacity: pose.trail },
  };

local coil = { shift: 6, dip: 5, lean: -10, front: [-12, 0], back: [13, 0], wind: -8 };
local lunge = { x: -12, shift: -6, dip: 10, lean: 16, front: [-22, 0], back: [21, 0], wind: 34, trail: 1 };
local leap = { y: -26, lean: -10, front: [-12, 16], back: [10, 8], wind: -14 };

// For each style of weapon: how it is carried, and the wind-up and strike of the attack and of the skill.
local styles = {
  blade: {
    rest: { lead: [24, 40], aim: -38 },
    attack: [coil { lead: [118, 34], aim: 14, rear: [20, 70] }, lunge { lead: [76, 6], aim: -112, rear: [-55, 20] }],
    skill: [leap { lead: [130, 24], aim: 24, rear: [-70, 30] }, lunge { dip: 16, lean: 24, lead: [74, 4], aim: -120, rear: [-80, 10] }],
  },
  pole: {
    rest: { lead: [34, 52], aim: -5 },
    attack: [coil { lead: [-25, 85], aim: -84, rear: [-40, 90] }, lunge { lead: [92, 6], aim: -90, rear: [30, 50] }],
    skill: [leap { lead: [150, 20], aim: 50, rear: [-60, 40] }, lunge { dip: 15, lead: [100, 8], aim: -90, rear: [-75, 10] }],
  },
  charm: {
    rest: { lead: [22, 72], aim: -16, rear: [-8, 62] },
    attack: [coil { lead: [100, 45], aim: -4, rear: [10, 90] }, lunge { dip: 6, lean: 10, lead: [92, 5], aim: -75, rear: [-55, 15] }],
    skill: [leap { y: -16, lead: [140, 10], aim: -10, rear: [-110, -10], shut: 1 }, lunge { dip: 7, lead: [104, 4], aim: -60, rear: [80, 20] }],
  },
  bow: {
    rest: { lead: [28, 42], aim: -16 },
    attack: [coil { lean: -4, lead: [92, 0], aim: 0, rear: [-50, 150] }, coil { lean: -7, lead: [98, 0], aim: -6, rear: [-85, 40], wind: 22, trail: 1 }],
    skill: [leap { lead: [100, 0], aim: 0, rear: [-50, 150] }, coil { dip: 12, lead: [100, 0], aim: -6, rear: [-95, 20], wind: 34, trail: 1 }],
  },
  fist: {
    rest: { lead: [38, 80], rear: [-20, 105], dip: 3, front: [-12, 0], back: [12, 0] },
    attack: [coil { lead: [60, 70], rear: [-65, 110] }, lunge { lean: 22, lead: [-10, 100], rear: [110, 2] }],
    skill: [coil { dip: 12, lead: [-20, 100], rear: [-50, 110] }, lunge { y: -14, dip: 0, lean: -22, front: [-52, 38], back: [2, 6], lead: [70, 80], rear: [-60, 60] }],
  },
};
local atEase = { lead: [4, 22], rear: [-10, 16] };

local restOf(style, peaceful) = standing + (if peaceful && style == 'fist' then atEase else styles[style].rest);

local movements(style, peaceful) =
  local rest = restOf(style, peaceful);
  local movement(name, loop, steps) = model.movement(name, loop, steps, keysOf);
  local breath = rest { dip+: 1, lean: 1.5, nod: 2, wind: 7, lead: [rest.lead[0] + 3, rest.lead[1] + 3], rear: [rest.rear[0] - 3, rest.rear[1] + 5], aim+: -2 };
  local blow(poses, raised, lands, ends) =
    local windUp = rest + poses[0], strike = rest + poses[1];
    [[0, rest], [raised, windUp, 'out'], [lands - 0.08, windUp { wind+: 6 }], [lands, strike, 'in'], [lands + 0.16, strike { trail: 0, wind: 12 }, 'out'], [ends, rest]];
  local wave(elbow) = rest { lean: -2, nod: -4, rear: [-95, elbow], wind: 6 };
  local bow = rest { lean: 16, nod: 16, shift: 2, rear: [35, 85], shut: 1, wind: -6 };
  local greeting = [[0, rest], [0.18, wave(-40)], [0.32, wave(-80)], [0.46, wave(-40)], [0.75, bow], [0.9, bow], [1.2, rest]];
  // Half a second holds two strides; the direction is 1 forwards and -1 backwards.
  local run(direction) =
    local body = rest { lean: 3 + 7 * direction, wind: 8 + 18 * direction };
    local stride(side) = body { dip: 4, front: [-2 - 17 * side, 1], back: [2 + 17 * side, 1], rear: [-5 + 40 * side, 55], lead: [rest.lead[0] - 12 * side, rest.lead[1]] };
    local pass(side) = body { y: -3, dip: 0, wind+: 9, front: [-2, 6 - 6 * side * direction], back: [2, 6 + 6 * side * direction], rear: [-5, 55] };
    [[0, stride(1), 'linear'], [0.125, pass(1), 'linear'], [0.25, stride(-1), 'linear'], [0.375, pass(-1), 'linear'], [0.5, stride(1), 'linear']];
  local struck = rest { x: 9, shift: 3, dip: 4, lean: -20, nod: -18, lead: [60, 30], rear: [25, 45], aim+: 20, wind: -22, shut: 1 };
  local lying = rest { x: -50, y: -12, fall: 88, dip: 0, nod: -4, lead: [6, 8], rear: [-6, 12], aim: -176, front: [-6, 3], back: [3, 0], wind: -12, shut: 1 };
  local eased = rest { y: -4, dip: 0, lean: -5, nod: -10, lead: [55, 25], rear: [-55, -10], wind: 20, shut: 1 };
  local dodge = rest { x: 36, y: -10, lean: -16, front: [-16, 8], back: [8, 5], rear: [-50, 40], wind: -26 };
  [
    movement('Waiting', true, [[0, rest], [0.8, breath], [1.6, rest], [2.3, breath], [2.36, breath { shut: 1 }], [2.44, breath { shut: 1 }], [2.5, breath], [3.2, rest]]),
    movement('Attacking', false, if peaceful then greeting else blow(styles[style].attack, 0.22, 0.35, 0.7)),
    movement('SkillAttacking', false, blow(styles[style].skill, 0.36, 0.55, 1)),
    movement('MoveForward', true, run(1)),
    movement('Dying', false, [[0, rest], [0.14, struck, 'out'], [0.3, struck { dip: 12, lean: -8 }], [0.58, lying, 'in'], [0.68, lying { y: -17, fall: 84 }, 'out'], [0.8, lying, 'in']]),
    movement('MoveBackward', true, run(-1)),
    movement('UnderAttacking', true, [[0, rest], [0.08, struck, 'out'], [0.22, struck { lean: -12, wind: 6 }], [0.45, rest]]),
    movement('Recovering', true, [[0, rest], [0.25, eased], [0.4, eased { y: -6 }], [0.7, rest]]),
    movement('Evading', false, [[0, rest], [0.14, dodge, 'out'], [0.28, rest { x: 38, dip: 8, lean: 8 }], [0.5, rest]]),
    movement('Death', false, [[0, lying], [0.1, lying]]),
  ];

{
  all:: movements,
  rest(style, peaceful):: keysOf(restOf(style, peaceful)),
  portrait(style, peaceful):: keysOf(restOf(style, peaceful) { wind: 8, aim: std.max(super.aim, -17) }),
}
