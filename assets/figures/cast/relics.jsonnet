// The shenbing: divine weapons that float in a ring of light. A weapon hangs about its origin, so that it stays in
// the middle of where the battle puts it, however it turns there.
local ink = import 'figures/lib/ink.libsonnet';
local model = import 'figures/lib/model.libsonnet';
local shape = ink.shape, line = ink.line, band = ink.band, gold = ink.gold;

local rest = { x: 0, y: 0, tilt: 0, size: 1, ring: 0, light: 0.6, opacity: 1 };
local keysOf(pose) = {
  root: { x: pose.x, y: pose.y, opacity: pose.opacity },
  light: { opacity: pose.light, scale: 0.5 + pose.light },
  ring: { turn: pose.ring, scale: pose.size, opacity: pose.light },
  relic: { turn: pose.tilt, scale: pose.size },
  tassel: { turn: pose.y * 2 - pose.tilt },
};
local movement(name, loop, seconds, middle, end=rest) = model.movement(name, loop, [[0, rest], [seconds / 2, middle], [seconds, end]], keysOf);
local fallen = rest { y: 52, tilt: 85, light: 0, opacity: 0.6 };
local flare(tilt) = rest { tilt: tilt, size: 1.25, ring: 90 + tilt * 4, light: 1 };
local movements = [
  movement('Waiting', true, 2.4, rest { y: -7, tilt: 3, ring: 30, light: 0.85 }),
  movement('Attacking', false, 0.7, rest { x: -30, tilt: -40, light: 1 }),
  model.movement('SkillAttacking', true, [[0, rest], [0.3, flare(-14)], [0.6, flare(14)], [0.9, flare(-14)], [1.2, flare(14)], [1.5, rest]], keysOf),
  movement('MoveForward', true, 1, rest { tilt: -10, ring: 120, light: 1 }),
  movement('Dying', false, 0.8, rest { y: -8, tilt: 20 }, fallen),
  movement('MoveBackward', true, 1, rest { tilt: 10, ring: -120 }),
  movement('UnderAttacking', true, 0.45, rest { x: 10, tilt: 16, light: 0.2 }),
  movement('Recovering', true, 0.7, rest { y: -8, light: 1 }),
  movement('Evading', false, 0.5, rest { x: 34, opacity: 0.4 }),
  model.movement('Death', false, [[0, fallen], [0.1, fallen]], keysOf),
];

local build(name, relic) = model.figure(
  name,
  [model.bone('root', null, 0, 0)] + [model.bone(bone, 'root', 0, 0) for bone in ['light', 'ring', 'relic']] + [model.bone('tassel', 'relic', 0, relic.tasselAt)],
  [
    model.part('light', [-46, -46, 92, 92], ink.halo(0, 0, 46, relic.glow)),
    model.part('ring', [-46, -46, 92, 92], line(ink.ellipse(0, 0, 43, 43) + ink.ellipse(0, 0, 33, 33), relic.glow, 1.4)
                                           + ink.all([ink.at(0, 0, line('M-4,-40.4h8M-4,-38h3m2,0h3M-4,-35.6h8', '#fff', 1.1), turn=45 * i) for i in std.range(0, 7)])),
    model.part('tassel', [-6, -2, 26, 36], ink.at(0, 0, line('M0,0V16', ink.red, 1) + shape('M0,16L-4,29H4Z', ink.red) + ink.ball(0, 14, 2.6, ink.jade), turn=relic.tasselTurn)),
    model.part('relic', [-32, -60, 64, 120], relic.svg),
  ],
  movements,
  bounds=[-36, -62.5, 72, 125],
  pose=keysOf(rest { light: 1 }),
  faceView={ x: 0, y: -8, zoom: 1 },
  fullView={ x: 0, y: 0, zoom: 3.4 },
  backdrop=relic.glow
);

model.cast(build, {
  relic_sword: { glow: '#58c0ff', tasselAt: -53, tasselTurn: -28, svg: ink.all([
    shape('M-6,-26V42L0,58L6,42V-26Z', '#d4f0ff'),
    line('M0,-22V50', '#3c90d0', 1.2) + line('M-3,-14l6,4l-6,4l6,4M-3,8l6,4l-6,4', '#3c90d0'),
    band('M0,-30V-50', '#2c3c6c', 4.4) + line('M-2,-36l4,-2M-2,-41l4,-2M-2,-46l4,-2', gold, 0.9),
    shape('M0,-34L8,-31Q14,-31 18,-37Q19,-23 7,-23L0,-17L-7,-23Q-19,-23 -18,-37Q-14,-31 -8,-31Z', gold),
    ink.ball(0, -26, 3.4, '#38a8f0') + ink.ball(0, -53, 4, gold),
  ]) },
  relic_bell: { glow: '#ffc040', tasselAt: 22, tasselTurn: 0, svg: ink.all([
    band('M-7,-30C-14,-48 14,-48 7,-30', gold, 3.4),
    ink.patterned('bell',
                  'M-14,-31Q0,-36 14,-31C22,-24 19,6 28,22Q21,28 14,23Q7,30 0,24Q-7,30 -14,23Q-21,28 -28,22C-19,6 -22,-24 -14,-31Z',
                  '#dca440',
                  line('M-22,-20Q0,-16 22,-20M-26,13Q0,19 26,13', '#3c8c78', 4.4) + ink.all([ink.ball(x, y, 1.5, gold) for x in [-15, 15] for y in [-10, -3, 4]])),
    ink.ball(0, -1, 9.4, '#a8342c') + ink.at(0, 3.6, ink.text('镇', 13, 'fill="#ffe9a8"')),
  ]) },
})
