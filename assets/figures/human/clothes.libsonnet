// Clothes and limbs, each around the joint that it turns on; limbs hang straight down.
local ink = import 'figures/lib/ink.libsonnet';
local flat = ink.flat, line = ink.line, shape = ink.shape, ball = ink.ball, band = ink.band, all = ink.all, gold = ink.gold;

local fold(d) = line(d, '#24123a', 0.7, 0.3);
local motifs = {
  plain(colour): '',
  cloud(colour): line('M-5,2C-8,-1 -4,-4 -2,-2C-1,-6 5,-5 4,-1C3,1 0,0 1,-1.6M-5,2Q1,3.6 7,1', colour, 0.8, 0.9),
  blossom(colour): all([ink.at(0, 0, ink.oval(0, -2, 1.3, 1.7, colour, 0.9), turn=72 * i) for i in std.range(0, 4)]),
  coin(colour): line(ink.ellipse(0, 0, 3, 3) + 'M-1,-1h2v2h-2Z', colour, 0.7, 0.9),
  bamboo(colour): flat('M0,3Q-5,0 -6,-4Q-1,-2 0,3Q-1,-3 2,-7Q3,-2 0,3Q4,-1 7,-1Q4,3 0,3Z', colour, 0.8),
  flame(colour): flat('M-3,4C-7,0 -2,-2 -2,-7C1,-4 0,-2 2,-1L3.6,-4C6,0 5,3 2,4Z', colour, 0.85),
  patch(colour): flat('M-3,-3L3,-4L4,2L-2,3Z', colour, 0.7) + line('M-4,-1h2M3,-2h2M0,-5v2M1,1.6v2', width=0.4),
};
local motif(c, x, y) = ink.at(x, y, motifs[c.motif](c.trim));
local scales(colour, top, rows) =
  line(all(['M' + (-24 + row % 2 * 2) + ',' + (top + row * 3) + all(['q2,4 4,0' for i in std.range(1, 12)]) for row in std.range(0, rows)]), colour, 0.5, 0.55);

local chest = 'M-5,-27C-10,-26 -13,-23 -13,-17C-13,-11 -10,-6 -10,2L10,2C10,-6 14,-13 13,-20C12,-25 8,-26 5,-27Z';

// What is worn over the robe. `chest` goes under the belt, `waist` over it, `lap` over the skirt, `back` behind all.
local gear = {
  vest(c): { chest: shape('M-6,-27L-12.6,-23C-14,-12 -11,-6 -11,2L-7,2C-8,-10 -8,-18 -6,-27ZM5,-27L12,-24C15,-14 11,-6 11,2L3,2C1,-10 2,-20 5,-27Z', c.over) + line('M-6.6,-26Q-8.6,-12 -7.6,0M5,-26Q1.6,-14 3.4,0', c.trim, 1.1) },
  armour(c): {
    chest: ink.patterned('mail', 'M-12,-22Q-3,-17 12,-23C14,-14 11,-6 11,0L-11,0C-11,-7 -15,-14 -12,-22Z', c.over, scales(ink.black, -22, 7)) + band('M-12,-22Q-3,-17 12,-23', gold, 1) + ball(-3, -13, 4, gold) + ball(-3, -13, 2, ink.steel),
    lap: all([ink.patterned('tasset' + side, d, c.over, scales(ink.black, 0, 7)) for side in [0, 1] for d in [['M-11,-3L-3,-3L-5,19Q-13,19 -18,15Z', 'M1,-3L11,-3L19,15Q12,20 3,19Z'][side]]]) + band('M-5,19Q-13,19 -18,15M19,15Q12,20 3,19', gold, 1),
    shoulder: shape('M-7,3L-7.6,10Q0,13 8,9L7,2Z', c.over) + shape('M-7.6,5C-9,-8 9,-9 8,4Q0,8 -7.6,5Z', c.over) + band('M-7.6,5Q0,8 8,4', gold, 0.9) + ball(0, 0, 1.6, gold),
  },
  kasaya(c): {
    local grid = line('M-20,-18H20M-20,-10H20M-20,6H20M-20,15H20M-20,24H20M-6,-30V40M3,-30V40M12,-30V40M-14,0V40', gold, 0.7),
    chest: ink.patterned('kasaya', 'M5,-27L12,-24C15,-14 11,-6 11,2L-11,2L-11.6,-8Q0,-14 5,-27Z', c.over, grid) + ball(4, -18, 2, gold),
    lap: ink.patterned('kasayaLap', 'M-11,-4L11,-4L20,33Q0,34 -15,16Z', c.over, grid),
  },
  apron(c): { chest: shape('M-9,-18L5,-18L7,0L-10,0Z', c.over) + line('M-8,-18L-5,-26M4,-18L5,-26', c.over, 1.3), lap: shape('M-10,-3L7,-3L9,25Q-3,29 -14,25Z', c.over) + fold('M-7,8h9v7q-4,3 -9,0Z') },
  panel(c): { lap: shape('M-7,-3L3,-3L4,26L-3,32L-10,26Z', c.over) + line('M-5.6,0L-8,25L-3,29.4L2.2,25L1.4,0', gold, 0.7) + ink.at(-2.6, 19, motifs.coin(gold), 0.8) },
  fur(c): { waist: shape('M-6,-28Q-14,-29 -15,-23Q-18,-18 -13,-17Q-11,-13 -7,-17L-4,-22L1,-18Q4,-13 8,-17Q15,-14 15,-20Q18,-26 12,-27Q9,-32 5,-28L-2,-24Z', '#eadfc8') },
  scarf(c): { waist: shape('M-8,-28Q0,-25 8,-29L11,-24Q3,-16 -5,-16L-11,-24Z', c.sash) + fold('M-7,-24Q-1,-20 7,-25') },
  beads(c): { waist: all([ball(p[0], p[1], 2, '#7a3f26') for p in [[7, -25], [-8, -24], [6, -21], [-9, -20], [4, -17], [-8, -16], [1, -14], [-5.6, -13]]]) + ball(-2.4, -12, 2.4, gold) },
  pendant(c): { lap: line('M7,-2L9,9', ink.red) + shape('M9,13L7.6,22L11.6,22Z', ink.red) + ball(9, 11, 2.7, ink.jade) + ink.oval(9, 11, 0.8, 0.8, ink.black) },
  gourd(c): { lap: ball(13, 11, 5, '#dc9a3c') + ball(11, 3.6, 3.2, '#dc9a3c') + band('M9,7L14,5.6', ink.red, 0.9) },
  quiver(c): { back: ink.at(12, -16, all([band('M' + x + ',-10V-22', ink.wood, 0.6) + shape('M' + x + ',-19l-2,-3v-5l2,2l2,-2v5Z', ink.paper) for x in [-3, 3, 0]]) + shape('M-5,-12H5L4,16H-4Z', ink.wood) + band('M-5,-10H5', gold, 1), turn=32), waist: band('M9,-25L-9,-6', ink.wood, 1.8) },
  basket(c): { back: shape('M17,-30Q16,-42 22,-44Q25,-37 22,-30Q27,-41 32,-38Q30,-32 25,-29Z', '#6fae58') + ink.patterned('wicker', 'M8,-31L30,-29L26,0L8,0Z', '#c99c58', scales(ink.wood, -30, 10)) + band('M8,-31L30,-29', ink.wood, 1.6) },
  stole(c): { back: band('M-14,-6C-30,-16 -26,-44 -8,-46M12,-44C34,-42 32,-14 18,-8C12,4 30,10 24,26', c.sash, 2.6) },
};
local worn(c, place) = all([if place in layers then layers[place] for name in c.gear for layers in [gear[name](c)]]);

local hems = { long: 45, knee: 30, short: 16 };
local cuff(c) = shape('M-4,5L4,5L3.4,13L-3.4,13Z', c.boots) + line('M-3.6,7H3.6M-3.2,11.4H3.2', c.trim, 0.8);
local upperArm = 'M-4.6,-1C-4,-6 4,-6 5,-1C6,5 5.6,10 4.6,14Q0,18 -4.4,14C-5,9 -5.4,4 -4.6,-1Z';
local sleeves = {
  wide: {
    upper(c): shape('M-4.6,-1C-4,-6 4,-6 5,-1L7,14Q1,19 -5,15Z', c.robe),
    fore(c): shape('M-3.6,9H6L4,14H-3.4Z', c.inner) + ink.patterned('sleeve', 'M-5,0C-4,-4 4,-5 6.4,-2C12,3 18,8 18,14Q6,13 -5.4,11.6Z', c.robe, line('M19,13Q6,12 -6,10.6', c.trim, 4.4) + fold('M3,0Q7,4 8,9M-1,2L0,8')),
  },
  fitted: {
    upper(c): shape(upperArm, c.robe) + fold('M-2,10Q1,12 3,9'),
    fore(c): shape('M-4.4,0C-4,-4 4,-4 4.6,0L4.6,7H-4.4Z', c.robe) + cuff(c),
  },
  bare: {
    upper(c): shape('M-5,-1C-4,-7 5,-7 5.6,-1C7,5 5,10 4,14Q0,17 -4,14C-7,9 -5,5 -5,-1Z', c.skin) + fold('M-4,4Q0,6 3,3'),
    fore(c): shape('M-4,0C-4,-4 4,-4 4.6,0L4,7H-4Z', c.skin) + cuff(c),
  },
};

{
  worn:: worn,
  torso(c):: all([
    shape('M-4,-31H4.6L5,-22H-5Z', c.skin),
    ink.patterned('chest', chest, c.robe, fold('M7,-14Q5,-9 6,-5M-9,-12L-7,-6')),
    if c.bareChest then ink.inked('M-6,-27Q0,-25 6,-27L3,-4H-7Z', c.skin, 0.6) + fold('M-7,-16Q-4,-14 -2,-17Q1,-14 4,-17M-2,-22V-7') + band('M-6,-27L-7.6,-4M6,-27L3.6,-4', c.trim, 1.6)
    else all([
      flat('M-5,-27.6H5L-2,-18Z', c.skin),
      band('M-4,-27L-1,-20', c.inner, 1.4),
      band('M-6,-26.4L-2.4,-17', c.trim, 1.8),
      band('M4,-27.4Q1,-21 -5,-15', c.inner, 1.6),
      band('M6,-26.6Q2,-18 -8.6,-9', c.trim, 2),
    ]),
    worn(c, 'chest'),
    shape('M-11,-6Q0,-4 11,-6L11,2Q0,4 -11,2Z', c.sash),
    line('M-10.6,-2Q0,0 10.6,-2', gold, 0.9),
    ball(-3, -1, 2.4, gold),
    worn(c, 'waist'),
  ]),
  underskirt(c):: local h = hems[c.hem] + 1; shape('M-9,-4H9L15,' + h + 'Q0,' + (h + 3) + ' -15,' + h + 'Z', c.inner) + fold('M-3,8L-4,' + h + 'M1,8L2,' + h),
  // One half of the robe's skirt; the side is -1 in front and 1 behind.
  flap(c, side)::
    local h = hems[c.hem], x = function(n) n * side, out = 13 + h / 5;
    local hem = x(out) + ',' + (h - 3) + 'Q' + x(out / 2 + 2) + ',' + (h + 1) + ' ' + (x(3) - 2) + ',' + h;
    ink.patterned('flap' + side, 'M' + x(-3) + ',-4H' + x(10) + 'Q' + x(16) + ',' + h / 3 + ' ' + hem + 'Z', c.robe, all([
      line('M' + hem + 'L' + x(-3) + ',-4', c.trim, 4.4),
      fold('M' + x(6) + ',2Q' + x(9) + ',' + h / 3 + ' ' + x(10) + ',' + h * 0.6),
      motif(c, x(out / 2 + 1), h - 9),
      if c.hem == 'long' then motif(c, x(8), 21),
    ])),
  sash(c):: shape('M0,0C-4,8 -1,16 -5,25L-1,28C2,18 0,9 2,0Z', c.sash) + shape('M0,0C4,7 2,14 6,20L9,17C5,12 6,6 2,-1Z', c.sash),
  cape(c):: shape('M-9,0L8,-2C18,10 22,40 31,62Q22,61 17,67Q8,63 0,67L-10,62Z', c.cape) + fold('M10,12Q14,40 17,64M14,16Q20,42 24,58'),
  upperArm(c):: sleeves[c.sleeves].upper(c) + worn(c, 'shoulder'),
  forearm(c):: sleeves[c.sleeves].fore(c),
  hand(c):: ink.inked('M-2.6,-3.4H2.6C4.6,-1 4.4,3 1.6,4C-2,5 -4.6,3 -4,0Z', c.skin, 0.8) + line('M-3.6,0.4L-1,0.2M-2.6,2.8L-0.4,2', '#b4705a', 0.5),
  thigh(c):: shape('M-3,-3H3C5,6 6.6,16 5,24Q0,28 -5,24C-6,16 -4.4,6 -3,-3Z', c.trousers) + fold('M-3,19Q0,22 3,19'),
  shin(c):: shape('M-5,0C-4,-4 4,-4 5,0Q6.6,5 4,9H-4Q-6.4,5 -5,0Z', c.trousers) + shape('M-4.6,7L4.6,8L3.6,24H-3.4Z', c.boots) + line('M-4,8.6L4,9.6', c.trim, 1.1),
  foot(c):: shape('M-3.4,-2Q-5,1.6 -9,1L-11,0Q-11.6,4 -9,5H4Q4.6,1 3.6,-2', c.boots) + ink.inked('M-10,4.4H4.2V6H-9Z', ink.paper, 0.6),
}
