// What a figure holds, gripped at the origin and pointing up. `style` names its way of standing and fighting.
local ink = import 'figures/lib/ink.libsonnet';
local line = ink.line, shape = ink.shape, ball = ink.ball, band = ink.band, all = ink.all, gold = ink.gold, steel = ink.steel, wood = ink.wood, red = ink.red;

local blade(svg) = { style: 'blade', box: [-18, -58, 36, 78], svg: svg };
local pole(svg) = { style: 'pole', box: [-18, -78, 36, 130], svg: svg };
local charm(svg) = { style: 'charm', box: [-26, -40, 52, 72], svg: svg };
local hilt = band('M0,-4V7', '#5a2c24', 2.2) + ball(0, 8, 1.8, gold);
local tassel = line('M0,9Q3,11 3,13', red) + shape('M3,12L1,19H6Z', red);
local shaft(colour, top=-52) = band('M0,' + top + 'V48', colour, 2) + line('M-0.4,' + top + 'V46', '#fff', 0.5, 0.3);
local spearhead = shape('M0,-54C-7,-51 -6,-44 -7,-40L-2,-44L0,-39L3,-44L7,-41C5,-46 7,-52 0,-54Z', red) + shape('M0,-76L4,-61L1.4,-54H-1.4L-4,-61Z', steel) + line('M0,-73V-55', opacity=0.4) + ball(0, -53, 2, gold);

{
  none: { style: 'fist' },
  sword: blade(shape('M-2.2,-6V-47L0,-54L2.2,-47V-6Z', steel) + line('M0,-8V-49', '#7fa6c4', 0.6) + tassel + hilt + shape('M-6,-8Q0,-5 6,-8L3,-3.4H-3Z', gold)),
  sabre: blade(shape('M-2.6,-6C-5,-22 -8,-40 5,-55L6,-44L3.6,-41Q2,-24 2.4,-6Z', steel) + line('M-1,-9C-3,-24 -5,-38 3,-49', '#fff', 0.9) + tassel + hilt + band('M-4.6,-5H4.6', gold, 2)),
  cleaver: blade(shape('M-3,-6L-9,-44L5,-52L3,-6Z', '#b9c4cc') + line('M-2,-9L-7,-43', '#fff', 1) + all([line(ink.ellipse(5, y, 2, 2), gold, 1) for y in [-42, -33, -24]]) + hilt + band('M-5,-5H5', '#6a6a70', 2)),
  dagger: blade(shape('M-2,-5C-5,-14 -3,-23 3,-30C1,-20 3,-12 2,-5Z', steel) + hilt + band('M-4,-4.6H4', gold, 1.4)),
  axe: blade(band('M0,-46V14', wood, 2.4) + shape('M3,-42L-4,-42L-11,-50C-18,-42 -18,-30 -11,-22L-4,-32H3L10,-37Z', '#b9c4cc') + line('M-11.6,-46Q-17,-36 -11.6,-26', '#fff', 1) + ball(0, -37, 1.8, gold)),
  club: blade(all([shape('M' + -s * 4 + ',' + y + 'l' + -s * 6 + ',-3l' + s * 5 + ',-3Z', steel) for s in [-1, 1] for y in [-22, -31, -39]]) + shape('M-1.8,10L-6.6,-42Q0,-52 6.6,-42L1.8,10Z', wood) + line('M-4.6,-20H4.6M-6,-36H6', '#4a4448', 1.6)),
  hammer: blade(band('M0,-26V10', wood, 2.2) + shape('M-10,-34H10V-22H-10Z', '#78808a') + line('M-6,-34V-22M6,-34V-22', opacity=0.5)),
  spear: pole(shaft('#8c2a22') + spearhead + ball(0, 48, 1.8, gold)),
  halberd: pole(shaft('#3a3038') + band('M0,-58H-8M0,-50H-8', gold, 1) + shape('M-15,-68C-5,-62 -5,-46 -15,-40C-11,-48 -11,-60 -15,-68Z', steel) + spearhead),
  glaive: pole(shaft('#2f5a48', -40) + shape('M-2,-40C-11,-52 -10,-67 4,-77L3,-62L7,-60L3,-56L2.6,-40Z', steel) + line('M-3,-44C-8,-54 -7,-64 1,-72', '#fff', 1) + shape('M2,-40L8,-28L3,-30Z', red) + ball(0, -39, 3, gold)),
  staff: pole(shaft('#a23a26', -62) + band('M0,-63V-53M0,39V48', gold, 2.8)),
  cane: pole(band('M0,48C2,20 -2,-10 0,-38C1,-50 -12,-52 -11,-43Q-9,-38 -5,-42', wood, 2.4) + line('M-10,-41V-34', red) + ball(-10, -31.6, 2.2, '#dc9a3c') + ball(-10, -26.6, 3.4, '#dc9a3c')),
  crosier: pole(shaft(wood) + band('M0,-52C-14,-54 -11,-70 0,-70C11,-70 14,-54 0,-52V-75', gold, 1.4) + all([line(ink.ellipse(x, -52, 2.2, 3.4), gold, 1) for x in [-9, -5, 5, 9]])),
  wand: pole(shaft('#3a2c44') + ink.halo(0, -62, 15, '#c070ff') + band('M0,-50C-11,-54 -10,-66 -5,-71M0,-50C11,-54 10,-66 5,-71', '#d8d0c0', 1.5) + ball(0, -62, 4.6, '#d9a0ff')),
  oar: pole(shaft('#b08850') + shape('M-1.6,-38L-6,-48V-74Q0,-77 6,-74V-48L1.6,-38Z', '#b08850') + line('M0,-44V-72', opacity=0.3)),
  sweets: pole(shaft(wood, -40) + all([ink.at(0, -46 - std.abs(a) / -8, line('M0,0V-22', wood) + ball(0, -11, 2.2, red) + ball(0, -15.4, 2.2, red) + ball(0, -19.8, 2.2, red), turn=a) for a in [-44, -20, 0, 20, 44]]) + shape('M-5,-52H5L4,-32H-4Z', '#dcc078')),
  featherFan: charm(all([ink.at(0, -5, shape('M0,0C-6,-10 -5,-23 0,-29C5,-23 6,-10 0,0Z', '#fbf8f2') + ink.flat('M-3,-23L0,-28L3,-23L0,-20Z', '#58a8b8'), turn=a) for a in [-42, 42, -21, 21, 0]]) + band('M0,-5V7', ink.jade, 1.8) + ball(0, -6, 3, gold) + tassel),
  foldingFan: charm(shape('M0,2L-20,-16Q0,-35 20,-16Z', ink.paper) + line('M0,2L-12,-22M0,2L-4,-25M0,2L4,-25M0,2L12,-22', wood, 0.4) + line('M-12,-16Q-6,-24 -2,-17Q4,-23 11,-16', '#4a6a70', 1.2) + band('M-20,-16L0,2L20,-16', wood, 0.9)),
  roundFan: charm(band('M0,-8V6', wood, 1.2) + ball(0, -17, 10, '#fbeef0') + line('M-5,-11Q0,-16 4,-23', wood) + all([ink.oval(p[0], p[1], 1.9, 1.9, '#e8607c') for p in [[-3, -15], [2, -17], [3, -22]]])),
  whisk: charm(band('M0,8V-24', wood, 1.8) + shape('M0,-24C-4,-38 -19,-34 -19,-16C-19,-8 -21,-2 -23,2L-17,0L-16,5C-9,-6 -14,-27 0,-24Z', '#fbf8f2') + ball(0, -24, 2, gold)),
  lotus: charm(band('M0,8Q-2,-6 0,-18', '#4f9a5c', 1.1) + all([ink.at(0, -17, shape('M0,0C-6,-4 -4,-11 0,-15C4,-11 6,-4 0,0Z', '#f9b4c8'), turn=a) for a in [-70, 70, -36, 36, 0]])),
  abacus: charm(shape('M-17,-16H7V0H-17Z', '#5a3420') + line('M-17,-11H7', gold) + all([ink.oval(x, y, 1.7, 1.1, gold) for x in [-14, -9.6, -5, -0.6, 4] for y in [-13.6, -7, -4.4, -2]])),
  ingot: charm(ball(-2, -10, 4.6, gold) + shape('M-13,-13Q-2,-5 9,-13Q7,-2 -2,-2Q-11,-2 -13,-13Z', gold)),
  gem: charm(ink.halo(-1, -10, 13, '#9af0ff') + shape('M-7,-12L-4,-17H3L6,-12L-0.6,-3Z', '#58d0e8') + line('M-7,-12H6M-3,-12L-0.6,-3L2,-12', '#fff', 0.5)),
  flask: charm(ball(-1, -7, 7, '#d86a34') + ball(-1, -17, 4.4, '#d86a34') + band('M-1,-22V-24', wood, 2) + band('M-4,-13H2', gold, 1) + line('M-1,-27C-7,-31 4,-33 -2,-38', '#bfe8d0', 1.4, 0.8)),
  tablet: charm(shape('M-3,4L-2.4,-24Q0,-28 2.4,-24L3,4Z', ink.paper)),
  lantern: charm(band('M2,3L-15,-12', wood, 1) + line('M-15,-12V20', red) + ink.halo(-15, 4, 11, '#ffd070') + shape(ink.ellipse(-15, 4, 7, 8), '#ee5a3c') + line(ink.ellipse(-15, 4, 3, 8), gold, 0.5) + band('M-18,-4h6M-18,12h6', gold, 1.2)),
  pinwheel: charm(band('M0,6V-22', wood, 0.9) + all([ink.at(0, -22, shape('M0,0V-11Q8,-8 0,0Z', [red, gold, ink.jade, '#58a0e0'][i]), turn=90 * i + 20) for i in [0, 1, 2, 3]])),
  whip: charm(band('M0,-12C-4,-30 -22,-22 -16,-6C-12,2 -22,6 -20,14', '#a8743c', 1) + band('M0,6V-12', '#5a2c24', 2)),
  bow: { style: 'bow', box: [-6, -42, 22, 84], svg: line('M11,-35V35', ink.paper, 0.6) + band('M9,-39Q13,-34 8,-29C-3,-20 -2,-8 0,0C-2,8 -3,20 8,29Q13,34 9,39', '#9a4428', 2) + band('M-0.4,-5V5', gold, 2.4) },
}
