// The sprites of effects, around their origin. Most are a function of the colour in which they glow.
local ink = import 'figures/lib/ink.libsonnet';
local flat = ink.flat, line = ink.line;

local sprite(halfWidth, halfHeight, svg) = { box: [-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight], svg: svg };
// A white core in a coloured rim reads on pale and on dark scenery alike.
local lit(d, colour, rim=4) = ink.blurred(3, line(d, colour, rim * 2.4)) + line(d, colour, rim) + flat(d, '#fff');
local beam(d, colour, width) = ink.blurred(3, line(d, colour, width * 3.4)) + line(d, colour, width * 2) + line(d, '#fff', width * 0.8);
local tongue = 'M0,26C-26,24 -26,-2 -14,-16C-13,-8 -9,-7 -8,-10C-10,-24 -2,-32 4,-44C5,-28 20,-22 21,-8L25,-14C30,8 22,25 0,26Z';

{
  sprite:: sprite,
  glow(colour):: sprite(60, 60, ink.halo(0, 0, 60, colour, 0.85) + ink.halo(0, 0, 30, '#fff')),
  ring(colour):: sprite(76, 76, beam(ink.ellipse(0, 0, 62, 62), colour, 2.6)),
  spark(colour):: sprite(28, 14, lit('M-17,0L6,-2.4L17,0L6,2.4Z', colour, 2)),
  star(colour):: sprite(24, 24, lit('M0,-15Q2,-2 15,0Q2,2 0,15Q-2,2 -15,0Q-2,-2 0,-15Z', colour, 2)),
  cut(colour):: sprite(134, 34, lit('M-120,14Q0,-38 120,14Q0,-12 -120,14Z', colour)),
  lance(colour):: sprite(124, 30, lit('M-110,0L-56,-15L-66,-5L110,0L-66,5L-56,15Z', colour)),
  crescent(colour):: sprite(74, 114, flat('M36,-98C-60,-70 -60,70 36,98C6,50 6,-50 36,-98Z', colour, 0.45) + lit('M36,-98C-84,-76 -84,76 36,98C-48,60 -48,-60 36,-98Z', colour)),
  palm(colour):: sprite(78, 88, lit('M-18,64C-30,54 -44,34 -58,14C-60,4 -48,2 -42,10L-28,24L-36,-48C-35,-59 -23,-58 -22,-49L-16,-8L-14,-64C-12,-74 -1,-73 0,-63L2,-10L11,-58C14,-67 24,-64 24,-54L19,-4L33,-36C38,-43 46,-39 44,-30L33,14C34,36 30,52 22,64Q2,70 -18,64Z', colour) + line('M-10,26a11,11 0 1 1 11,11a6,6 0 1 1 3,-12', colour, 3)),
  flame(colour):: sprite(38, 54, ink.blurred(3, flat(tongue, colour)) + flat(tongue, colour) + ink.at(0, 7, flat(tongue, '#ffb52e'), 0.7) + ink.at(0, 14, flat(tongue, '#fff6c8'), 0.4)),
  icicle(colour):: { box: [-30, -140, 60, 150], svg: ink.blurred(3, line('M-15,0L-18,-70L0,-128L18,-62L14,0', colour, 6)) + flat('M-15,0L-18,-70L0,-128L18,-62L14,0Z', colour) + flat('M-15,0L-18,-70L0,-128L1,0Z', '#eafaff') + line('M0,-128L18,-62L1,-48L-18,-70', '#fff', 1.2) },
  bolt(colour):: { box: [-64, -400, 128, 416], svg: beam('M10,-384L-20,-300L18,-270L-24,-180L20,-160L-14,-70L12,-60L0,0', colour, 5) + beam('M-20,-300L-46,-250M20,-160L46,-112L36,-84', colour, 2) },
  gust(colour):: sprite(94, 36, lit('M-50,-17C-110,0 -50,26 20,20C90,12 96,-10 40,-20C80,-6 60,8 14,11C-40,14 -84,2 -50,-17Z', colour, 2.6)),
  cloud(colour):: sprite(58, 46, ink.blurred(3, flat('M-28,26C-52,22 -48,-8 -28,-6C-32,-38 10,-42 16,-16C48,-22 54,24 28,26Z', colour, 0.85)) + line('M-16,8C-22,-18 10,-22 7,-3C4,7 -8,2 -3,-5', '#fff', 2, 0.45)),
  bubble(colour):: sprite(14, 14, ink.oval(0, 0, 10, 10, colour, 0.75) + line(ink.ellipse(0, 0, 10, 10) + 'M-6,-1Q-5,-6 0,-6', '#fff', 1.3, 0.8)),
  petal(colour):: sprite(18, 14, flat('M-16,0C-6,-14 10,-12 16,-4L11,0L16,4C10,12 -6,14 -16,0Z', colour) + flat('M-16,0Q-4,-6 6,0Q-4,6 -16,0Z', '#fff', 0.6)),
  lotus(colour):: sprite(84, 76, ink.all([ink.at(0, 0, lit('M0,0C-26,-18 -16,-46 0,-62C16,-46 26,-18 0,0Z', colour, 3) + flat('M0,0C-14,-14 -8,-30 0,-42C8,-30 14,-14 0,0Z', colour, 0.5), turn=a) for a in [-80, 80, -42, 42, 0]])),
  sword(colour):: sprite(26, 70, lit('M0,58L-5,44V-28H-14V-33H-2.4V-56H2.4V-33H14V-28H5V44Z', colour, 3)),
  rock(colour):: sprite(20, 20, ink.shape('M-15,-4L-6,-16L10,-13L17,3L6,15L-11,12Z', colour) + line('M-6,-16L-1,0L17,3M-1,0L-11,12', opacity=0.4)),
  crack(colour):: sprite(144, 40, beam('M-128,4L-84,-6L-52,6L0,0L46,-8L80,6L128,-2M0,0L-30,22M0,0L38,22M0,0L-24,-22M46,-8L70,-22', colour, 3)),
  seal(colour):: sprite(104, 104, ink.oval(0, 0, 90, 90, colour, 0.25) + beam(ink.ellipse(0, 0, 90, 90), colour, 2.4) + beam(ink.ellipse(0, 0, 58, 58), colour, 1.2)
                                  + ink.all([ink.at(0, 0, line('M-12,-81h24M-11,-74h8m6,0h8M-10,-67h20', '#fff', 3), turn=45 * i) for i in std.range(0, 7)])),
  rays(colour):: sprite(128, 128, '<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="126"><stop stop-color="' + colour + '"/><stop offset="1" stop-color="' + colour + '" stop-opacity="0"/></radialGradient>'
                                  + ink.all([ink.at(0, 0, flat('M0,0L-13,-126H13Z', 'url(#rays)', 0.75), turn=30 * i) for i in std.range(0, 11)])),
}
