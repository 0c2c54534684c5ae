// The drawings of the four-legged rig, each around its joint and each a function of the animal.
local face = import 'figures/human/face.libsonnet';
local ink = import 'figures/lib/ink.libsonnet';
local flat = ink.flat, line = ink.line, shape = ink.shape, oval = ink.oval, inked = ink.inked, band = ink.band, all = ink.all;

local ivory = '#fff6e0';
local stripe(colour, x, y, size, turn=0) = ink.at(x, y, flat('M-2.4,0H2.4Q3,9 -1,18Q0,8 -2.4,0Z', colour), size, turn);
local dots = [[-22, -9], [-13, -13], [-14, -3], [-4, -8], [5, -12], [4, -1], [13, -7], [22, -13], [27, -4], [-5, 3], [18, 2]];
local coats = {
  plain(a): line('M-12,-10l4,3l1,-4l4,3M10,-9l4,3l1,-4l4,3', opacity=0.25),
  stripes(a): all([stripe(a.marks, x, -20, 1.2 + x % 4 / 10, -x / 3) for x in [-18, -9, 0, 9, 18, 27]]),
  rosettes(a): all([line('M' + (p[0] - 2) + ',' + p[1] + 'a2.2,2 0 1 1 2.6,2', a.marks, 1.4) for p in dots]),
  dapples(a): all([oval(p[0], p[1], 1.9, 1.4, a.marks) for p in dots]),
  scales(a): line(all(['M' + (-36 + row % 2 * 3) + ',' + (row * 4 - 20) + all(['q3,6 6,0' for i in std.range(1, 12)]) for row in std.range(0, 6)]), a.marks, 0.7),
  saddle(a): flat('M-32,-24H38V-8L30,-4L26,-9L18,-2L14,-8L6,-1L2,-8L-6,-2L-10,-8L-18,-3L-22,-8L-32,-4Z', a.marks),
};

local roundEar(a, x, y) = ink.ball(x, y, 6.4, a.fur) + oval(x - 0.4, y, 3.4, 3.8, a.pale);
local pointedEar(a, x, y, size, turn) = ink.at(x, y, shape('M-7,4C-8,-6 -4,-14 0,-19C5,-13 8,-5 7,4Z', a.fur) + flat('M-3.6,2Q-4,-6 0,-12Q4,-5 3.4,2Z', a.ears), size, turn);
local antler(a, x, y, turn) = ink.at(x, y, band('M0,0C-2,-10 6,-16 6,-28M0,-8L-7,-15M3,-16L12,-20M5,-21L-1,-27', a.horn, 2.2), turn=turn);
local nose(x, y, colour=ink.black) = ink.at(x, y, inked('M-3.4,-1.6Q0,-3.4 3.4,-1.6Q2,2.4 0,2.4Q-2,2.4 -3.4,-1.6Z', colour, 0.5) + oval(-1, -1.2, 1.1, 0.5, '#fff', 0.6));
local fang(x, y) = inked('M' + x + ',' + y + 'l1.2,4.6l1.6,-4.6Z', ivory, 0.5);
local skull(a, d, marks) = ink.patterned('skull', d, a.fur, marks);
local flames(colour) = shape('M-14,-20L-10,-34L-3,-27L6,-37L9,-27L23,-31L20,-20L33,-17L24,-10L33,0L22,1L26,14L15,11L12,22L4,14L-4,18Z', colour);

// `eyes` is [far, near]; `chin` is how far the lower jaw reaches.
local heads = {
  cat: {
    eyes: [[-20, -9], [-3, -8]],
    chin: 21,
    draw(a): all([
      roundEar(a, -18, -22),
      roundEar(a, 9, -22),
      skull(a, 'M-25,-12C-22,-29 9,-31 15,-12L20,-4L15,-3L18,4L11,4L10,10C2,12 -4,7 -14,6L-24,7L-29,3L-26,0L-29,-4Z', flat('M-30,-2Q-14,-5 -4,-1Q8,2 20,-6V16H-30Z', a.pale) + (
        if a.coat == 'stripes' then line('M-15,-23h10M-14.4,-19.6h8M-16,-16h10.4M-10,-23l-0.6,7', a.marks, 1.4) + stripe(a.marks, 17, -12, 0.7, 80) + stripe(a.marks, 17, -5, 0.8, 80)
        else all([oval(p[0], p[1], 1.3, 1.1, a.marks) for p in [[-14, -20], [-8, -22], [-9, -17], [-2, -20], [5, -17], [9, -11], [8, -5]]])
      )),
      fang(-21.6, 6) + fang(-10, 7),
      inked('M-16,-1C-25,-3 -27,8 -19,7.4Q-17,7 -16,5Q-14,8.6 -10,8.4C-1,7 -5,-3 -16,-1Z', a.pale, 0.7),
      nose(-16, 0, '#d9707c'),
      line('M-6,3l11,-1M-6,5l10,2.4M-23,3l-9,-2M-23,5l-8,2', width=0.4),
    ]),
  },
  dog: {
    eyes: [[-17.6, -12], [-2, -9]],
    chin: 29,
    draw(a): all([
      pointedEar(a, -13, -21, a.earSize, -16),
      pointedEar(a, 7, -20, a.earSize, 16),
      fang(-28, 3.6),
      skull(a, 'M-21,-14C-17,-28 8,-29 14,-12L22,-2L15,-1L19,6L9,6C4,12 -6,9 -12,6C-22,7 -31,5 -35,0C-35,-4 -26,-5 -22,-8Z', flat('M-36,1Q-20,0 -13,-4Q0,2 22,-8V14H-36Z', a.pale) + flat('M-10,-25Q-6,-19 -11,-14Q-14,-19 -10,-25Z', a.marks)),
      nose(-33.6, -1.6),
      line('M-24,5.4Q-14,6 -9,2'),
    ]),
  },
  deer: {
    eyes: [[-16.6, -11], [-2, -8]],
    chin: 22,
    draw(a): all([
      pointedEar(a, -15, -18, 0.8, -55),
      antler(a, -11, -21, -22),
      antler(a, 1, -21, 16),
      pointedEar(a, 9, -15, 1, 62),
      skull(a, 'M-20,-13C-16,-27 8,-27 12,-11C14,0 6,9 -8,7C-18,8 -28,7 -29,1C-29,-3 -23,-5 -20,-13Z', flat('M-30,2Q-16,-2 -8,2Q4,4 14,-2V12H-30Z', a.pale) + oval(-9, -19, 1.6, 2.6, a.marks)),
      nose(-27, -0.4),
    ]),
  },
  dragon: {
    eyes: [[-18, -12], [-2, -9]],
    chin: 28,
    draw(a): all([
      flames(a.mane),
      antler(a, -11, -22, -6),
      antler(a, 2, -22, 30),
      pointedEar(a, 10, -12, 0.8, 70),
      fang(-28, 5) + fang(-19, 6),
      skull(a, 'M-22,-14C-17,-28 8,-28 13,-11C15,0 6,10 -8,7L-30,6C-37,4 -37,-8 -30,-8Q-25,-4 -22,-14Z', flat('M-38,2Q-18,0 -8,2Q4,4 14,-2V12H-38Z', a.pale)),
      oval(-31, -3.4, 1.4, 1, ink.black),
      shape('M-7,-14Q-2,-21 9,-20L5,-17L8,-14Q0,-17 -7,-14Z', a.mane),
      ink.ball(-11, -19, 2.4, ink.red),
      band('M-25,0C-14,-2 -12,16 0,14M-35,0C-43,2 -36,12 -42,16', a.horn, 0.7),
    ]),
  },
  boar: {
    eyes: [[-19, -12], [-3, -9]],
    chin: 28,
    draw(a): all([
      pointedEar(a, -14, -20, 0.7, -30),
      shape('M-12,-22L-8,-33L-3,-27L4,-35L6,-26L16,-30L15,-19L22,-18L14,-8Z', a.marks),
      shape('M-32,4Q-42,0 -40,-13Q-37,-4 -30,-3Z', ivory),
      skull(a, 'M-22,-14C-16,-29 12,-28 17,-10C20,4 8,14 -6,10L-32,7V-6Q-25,-7 -22,-14Z', line('M-25,-6q3,3 2,6M-21,-7q3,3 2,6', opacity=0.4)),
      pointedEar(a, 9, -17, 0.75, 38),
      shape(ink.ellipse(-32, 0.4, 4.6, 7), '#dc9890') + oval(-33.6, 0, 0.8, 2, ink.black) + oval(-30.4, 0.4, 0.9, 2, ink.black),
      shape('M-14,9Q-28,9 -25,-9Q-22,2 -13,3Z', ivory),
    ]),
  },
  bear: {
    eyes: [[-18, -11], [-2, -10]],
    chin: 23,
    draw(a): all([
      roundEar(a, -17, -23),
      roundEar(a, 10, -22),
      skull(a, 'M-24,-10C-23,-31 13,-32 17,-10L20,-2L17,0L17,6C10,15 -4,10 -14,7C-22,6 -25,0 -24,-10Z', line('M3,-21l-3,7M7,-20l-3,7', a.pale, 0.8)),
      fang(-24, 5) + fang(-12, 7),
      shape('M-12,-7C-20,-8 -29,-4 -28,2C-27,8 -10,10 -5,5C-3,0 -7,-6 -12,-7Z', a.pale),
      nose(-23, -2),
      line('M-23,0V3Q-16,7 -8,3'),
    ]),
  },
};

local plume(a) = ink.patterned('plume', 'M-2,3C14,8 30,0 31,-18C32,-28 28,-34 32,-42C18,-38 11,-28 10,-18C9,-8 4,-4 -2,-3Z', a.fur, flat('M8,-24L16,-27L18,-21L24,-26L27,-20L34,-25V-44H8Z', a.tip));
local tails = {
  brush(a): ink.at(0, 0, plume(a), 0.85, 42),
  fan(a): all([ink.at(0, 0, plume(a), turn=turn) for turn in [-32, 34, 0]]),
  long(a): local d = 'M0,0C20,6 26,-8 22,-20C20,-30 28,-35 33,-30'; band(d, a.fur, 5) + '<g stroke-dasharray="0.1 9">' + line(d, a.marks, 4) + '</g>',
  tuft(a): shape('M-2,4C8,4 13,-4 12,-11C6,-9 0,-6 -2,-2Z', a.tip),
  curl(a): band('M0,0C12,2 14,-9 9,-9C4,-8 10,2 17,-4', a.fur, 1.8),
  flame(a): band('M0,0Q14,2 16,-10', a.fur, 3.6) + shape('M15,-6C4,-12 10,-22 9,-30L15,-25L20,-42L25,-28L33,-33C31,-22 33,-8 15,-6Z', a.mane),
};

local paw(a) = shape('M-4,-2C-3,-5 4,-5 4.4,-2L3.6,13Q5.4,20 2,20H-7Q-10,15 -3.8,13Z', a.socks) + line('M-5,17V20M-1.6,17V20', width=0.5);
local hoof(a) = shape('M-3.6,-2C-3,-5 3.6,-5 4,-2L2.6,15H-2.6Z', a.socks) + shape('M-3,14H3L3.8,20H-5Z', '#4a3c3c')
                + (if a.mane != null then shape('M-3.6,14L-3,8L3,7L10,2L7,9L11,9L4,14Z', a.mane) else '');

{
  head(a):: heads[a.head].draw(a),
  jaw(a)::
    local tip = 5 - heads[a.head].chin;
    flat('M4,-6L' + (tip + 4) + ',-3L' + tip + ',0L2,4Z', '#8c2430') + inked('M' + (tip + 1) + ',1l1,-4l1.6,4Z', ivory, 0.5)
    + shape('M4,-2L' + tip + ',0Q' + (tip + 1) + ',7 -8,7Q2,7 4,-2Z', a.pale),
  eyes(a, open)::
    local at = heads[a.head].eyes, eye = if open then face.eyes[a.eyes](a.iris, 0) else line('M-4,0.4Q0,2.8 4.8,0', width=1.2);
    ink.at(at[0][0], at[0][1], ink.moved('scale(-0.7 1)', eye)) + ink.at(at[1][0], at[1][1], eye, 1.15),
  neck(a):: all([
    shape('M-11,6C-14,-8 -12,' + (-a.neck) + ' -10,' + (-a.neck - 4) + 'H6Q7,-8 15,-2Q6,14 -11,6Z', a.fur),
    shape('M-13,' + (4 - a.neck) + 'Q-18,-2 -14,7L-12,4L-9,15L-5,9L-1,14L0,6L4,7Q2,-6 -1,' + (4 - a.neck) + 'Z', a.pale),
    if a.collar != null then band('M-14,-3Q-3,5 10,-6', a.collar, 2.4) + ink.ball(-6, 4, 3.4, ink.gold) + line('M-6,5V7.4'),
  ]),
  body(a):: all([
    if a.ridge != null then shape('M-18,-14L-14,-27L-8,-20L-2,-27L3,-19L10,-25L13,-18L21,-24L23,-17L31,-18L28,-8Z', a.ridge),
    ink.patterned('trunk', 'M-30,-6C-30,-20 -14,-20 0,-17C14,-16 30,-22 34,-6C36,8 26,14 14,11C4,14 -10,19 -22,14C-28,11 -30,3 -30,-6Z', a.fur, flat('M-32,6Q-8,13 10,6Q24,4 36,12V22H-32Z', a.pale) + coats[a.coat](a)),
  ]),
  // It fades into the body at the top, and has no outline there or at the knee.
  upperLeg(a, hind)::
    local front = if hind then 'M-9,-6C-14,4 -6,12 -4,21' else 'M-7,-6C-8,6 -5,12 -4,21';
    local back = if hind then '4.4,21C7,12 13,6 10,-6' else '4.2,21C5,12 8,6 7,-6';
    local d = front + 'Q0,25 ' + back + 'Z';
    ink.fade('limb', [[a.fur, 0], [a.fur, 1], [a.fur, 1], [a.fur, 1]]) + ink.fade('limbShade', [['#24123a', 0], ['#24123a', 0.16], ['#24123a', 0.2]])
    + flat(d, 'url(#limb)') + flat('M' + back + 'Q5,8 1,23Z', 'url(#limbShade)') + line(front + 'M' + back, width=1)
    + (if a.coat == 'stripes' then stripe(a.marks, 7, 4, 0.6, 85) + stripe(a.marks, 5, 12, 0.45, 85) else if a.coat == 'rosettes' then oval(0, 4, 1.6, 1.3, a.marks) + oval(1, 12, 1.3, 1.1, a.marks) else ''),
  lowerLeg(a):: if a.hooves then hoof(a) else paw(a),
  tail(a):: tails[a.tail](a),
}
