// Hair and hats, around the face's origin. Each is a function of the costume.
local ink = import 'figures/lib/ink.libsonnet';
local flat = ink.flat, line = ink.line, shape = ink.shape, ball = ink.ball, band = ink.band, all = ink.all, gold = ink.gold;

local crown = 'M-17,-17C-23,-31 -14,-41 0,-41C15,-41 22,-31 19,-16L17,-18L13,-17';
local gloss = line('M-13,-33Q-8,-37.6 -2,-37.4M2,-37.4Q6,-37 9,-35', '#fff', 1.4, 0.25);
local strands(d) = line(d, '#fff', 0.6, 0.2);
local flower(x, y, colour) = ink.at(x, y, all([ink.at(0, 0, ink.inked(ink.ellipse(0, -2.4, 1.8, 2), colour, 0.4), turn=72 * i) for i in std.range(0, 4)]) + ink.oval(0, 0, 1.1, 1.1, gold));
local bun(c, x, y, r) = ball(x, y, r, c.hairColour) + strands('M' + (x - r / 2) + ',' + y + 'q1,-4 5,-3.6');

local fringes = {
  parted: crown + 'L11,-6C9,-14 9,-21 6,-25C2,-26 -3,-29 -5,-33C-7,-27 -11,-24 -14,-22C-15,-16 -15,-10 -17,-4C-19,-9 -18,-13 -17,-17Z',
  swept: crown + 'L11.4,-9L9,-24L6,-20L3,-28C0,-24 -3,-21 -8,-19L-6,-27C-9,-24 -12,-22 -15,-21L-17,-11Z',
  bangs: crown + 'C13,-10 13,-3 10,3C9,-6 10,-16 8,-23L5,-22L3,-27L1,-22L-4,-22.4L-6,-28L-8,-22.4L-13,-22L-14.4,-25C-16,-16 -15,-8 -16,0C-20,-6 -18,-12 -17,-17Z',
  combed: crown + 'L11.6,-12C10,-18 11,-23 8,-27C3,-30 -2,-30 -5,-29C-9,-31 -14,-28 -16,-22Z',
  wild: 'M-17,-16L-22,-23L-19,-26L-24,-33L-16,-35L-16,-43L-8,-40L-2,-48L3,-42L13,-46L13,-39L23,-38L20,-31L25,-24L20,-22L20,-15L13,-17L11,-10L9,-25L4,-23L2,-29L-4,-23L-6,-29L-12,-23L-14,-26Z',
};

local knots = {
  none(c): '',
  topknot(c): bun(c, 4, -44, 5.6) + band('M-0.6,-40.6Q4,-41.6 9,-39', c.sash, 2),
  coronet(c): bun(c, 4, -43, 5) + band('M-7,-44L15,-41.6', ink.jade, 1) + shape('M-1,-39L-1.6,-46L2,-45L4.6,-50L7,-44.6L10.4,-45L9,-38Z', gold) + ball(4, -42.4, 1.3, ink.red),
  buns(c): bun(c, -13, -38, 6) + bun(c, 14, -37, 6.6) + band('M-16,-33L-9,-37M9,-35L17,-30.6', c.sash, 1.6) + flower(18, -31, c.trim),
  loops(c): band('M1,-40C-11,-54 5,-57 4,-41C10,-57 22,-47 8,-38', c.hairColour, 3.6) + band('M-2,-39.6Q4,-42 11,-37.6', gold, 1.8) + flower(15, -32, c.sash) + line('M18,-30V-20', gold) + ball(18, -19, 1.2, ink.jade),
  chignon(c): band('M4,-46L26,-33', gold, 0.9) + bun(c, 12, -39, 8) + flower(7, -37, c.sash) + line('M25,-33V-24', gold) + ball(25, -23, 1.3, ink.red),
};

// They hang from the back of the crown, and swing.
local tails = {
  pony(c): shape('M-3,-3C6,-14 19,-7 19,8C19,20 17,28 24,40C17,38 14,33 13,28C12,34 13,39 14,44C5,36 6,22 6,12C6,6 3,3 -3,3Z', c.hairColour) + strands('M5,-4C15,-3 14,12 14,22M9,4Q11,14 10,28'),
  loose(c): shape('M-20,12C-10,-4 10,-3 12,12C13,26 13,38 19,52L12,49L12,58L5,52L1,59C-4,50 -22,44 -20,12Z', c.hairColour) + strands('M8,16Q8,34 12,46M3,24Q3,40 6,50'),
  braid(c): all([ball(9 + i, 20 + 5.5 * i, 3.8 - i * 0.25, c.hairColour) for i in [5, 4, 3, 2, 1, 0]]) + shape('M14,50Q19,56 16,62Q11,57 14,50Z', c.hairColour) + band('M12,51L16,50', c.sash, 1.4),
  ribbons(c): shape('M6,8C16,10 14,22 24,28L19,30C11,24 13,15 6,12Z', c.hatColour) + shape('M6,9C12,16 8,28 15,38L10,38C5,28 9,19 5,13Z', c.hatColour),
};

local dome = 'M-19,-25C-22,-38 -11,-44 1,-44C15,-44 23,-35 20,-21Q2,-31 -19,-25Z';
local brim = 'M-18.4,-26Q0,-32 19.4,-23';
local hats = {
  none(c): '',
  headband(c): band(brim, c.hatColour, 3) + ball(-5, -28.6, 1.9, gold),
  circlet(c): band(brim, gold, 1) + shape('M-5,-33L-2.4,-29L-5,-25L-7.6,-29Z', c.hatColour),
  straw(c): shape('M-32,-25L1,-49L33,-22Q0,-32 -32,-25Z', c.hatColour) + line('M1,-49L-19,-27M1,-49L-6,-28M1,-49L8,-28M1,-49L21,-26M-15,-37Q1,-40 17,-35.4', opacity=0.35) + ball(1, -49, 1.6, ink.wood),
  kerchief(c): shape('M17,-27L27,-33L25,-25L29,-19Z', c.hatColour) + shape(dome, c.hatColour) + line('M-14,-33Q2,-38 18,-27M-6,-40Q8,-39 18,-28', opacity=0.35) + ball(19, -26, 2.4, c.hatColour),
  scholar(c): shape('M-17,-27L-14,-48L4,-52L17,-46L19,-24Q0,-32 -17,-27Z', c.hatColour) + line('M4,-52L5,-30', opacity=0.4) + band(brim, c.trim, 2) + shape('M-9,-37h6v5h-6Z', ink.jade),
  official(c): shape('M-14,-33C-24,-40 -34,-39 -33,-33C-32,-29 -22,-30 -14,-32ZM16,-32C24,-38 35,-37 34,-31C33,-27 24,-28 16,-31Z', c.hatColour) + shape('M-4,-40C-6,-56 17,-56 17,-36Z', c.hatColour) + shape(dome, c.hatColour) + band(brim, gold, 0.9) + ball(-5, -34, 2.2, ink.jade),
  skullcap(c): shape(dome, c.hatColour) + line('M1,-44Q-8,-38 -9,-28M1,-44Q9,-38 9,-27', gold, 0.6) + band(brim, c.trim, 3) + ball(1, -45.6, 2.4, ink.red) + ball(-5, -28.6, 2, ink.jade),
  helmet(c): all([
    shape('M1,-49C4,-62 22,-60 27,-43C20,-50 12,-52 3,-46Z', c.sash),
    shape('M12,-26L20,-25L25,-5Q18,-2 12,-6Z', c.hatColour),
    line('M13,-19L21,-19M13,-13L23,-12', opacity=0.5),
    shape('M-2,-43L1,-55L4,-43Z', gold),
    shape(dome, c.hatColour),
    band(brim, gold, 2.2),
    shape('M-5,-24L-12,-35L-7,-33L-5,-39L-2.6,-33L3,-35Z', gold),
    ball(-5, -30.6, 1.5, ink.red),
  ]),
  hood(c): shape('M-19,-6C-26,-28 -14,-44 2,-44L19,-47C23,-34 25,-14 18,-1L6,3C13,-8 13,-19 8,-24Q-2,-29 -6,-24C-10,-28 -17,-22 -16,-10Z', c.hatColour) + line('M7,2C14,-8 14,-19 9,-25Q-2,-30 -6,-25C-10,-29 -18,-23 -17,-10', c.trim, 1),
  horns(c): shape('M-14,-33C-24,-37 -25,-48 -19,-56C-19,-47 -14,-43 -8,-39ZM7,-38C15,-42 19,-48 18,-58C27,-49 24,-35 14,-30Z', c.hatColour) + line('M-20,-42L-16,-44M17,-43L22,-40', opacity=0.5),
  fur(c): shape('M-14,-34C-10,-52 14,-52 17,-32Z', c.hatColour) + shape('M-20,-24Q-24,-30 -19,-33Q-16,-39 -10,-36Q-4,-41 1,-37Q8,-40 12,-35Q20,-36 20,-30Q25,-25 20,-20Q2,-31 -20,-24Z', '#eadfc8') + shape('M11,-38C14,-52 22,-57 28,-57C26,-48 20,-42 11,-38Z', c.trim),
};

{
  behind(c):: if c.fringe == null then '' else shape('M-17,-22C-20,-40 20,-44 19,-18C19,-10 15,-5 10,-3L-10,-6Z', c.hairColour),
  front(c):: all([
    if c.fringe == null then line('M-11,-30Q-7,-34 -2,-33.6', '#fff', 1.6, 0.45) else shape(fringes[c.fringe], c.hairColour) + gloss,
    knots[c.knot](c),
    hats[c.hat](c),
  ]),
  tail(c):: tails[c.tail](c),
}
