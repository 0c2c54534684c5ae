// Faces, seen three-quarters from the left. The origin is the top of the neck.
local ink = import 'figures/lib/ink.libsonnet';
local flat = ink.flat, line = ink.line, shape = ink.shape, oval = ink.oval, all = ink.all;

local jaws = {
  fine: 'M-16,-25C-17.6,-19 -17.4,-12 -15,-7.6C-13,-3.6 -9,-0.6 -5.5,0C0,0.2 9,-3 13,-10C18,-19 16,-36 0,-36C-10,-36 -15,-31 -16,-25Z',
  round: 'M-16,-25C-17,-19 -19,-12 -17,-7C-15,-2 -9,0.6 -4,0.6C3,0.6 11,-2 14,-9C19,-19 16,-36 0,-36C-10,-36 -15,-31 -16,-25Z',
  square: 'M-16,-25C-17.5,-19 -17.5,-12 -16,-6C-15,-2 -11,1.4 -7,1.6L0,1.4C6,0 12,-3 14,-8C18,-19 16,-36 0,-36C-10,-36 -15,-31 -16,-25Z',
};

// Eyes and brows are drawn for the near side, with the outer corner to the right, and mirrored for the far side.
local pair(near, far=near) = ink.moved('translate(3 -14.5)', near) + ink.moved('translate(-11.2 -14.5) scale(-0.8 1)', far);
local open(white, lash, radius, height) = function(iris, gaze) all([
  flat(white, '#fffaf4'),
  oval(gaze, 0, radius, height, ink.black),
  oval(gaze, height * 0.25, radius * 0.8, height * 0.66, iris),
  oval(gaze, -0.1, radius * 0.45, height * 0.5, ink.black),
  oval(gaze * 2, -height * 0.35, radius * 0.36, radius * 0.36, '#fff'),
  flat(lash, ink.black),
]);
local eyes = {
  bright: open('M-4,0C-3.6,-4.6 3.6,-4.8 4.4,-0.6C4,4.4 -3.4,4.6 -4,0Z', 'M-4.6,-0.4C-4,-5.4 2.6,-5.6 4.6,-3L6.4,-3.6L5,0.4C3,-3.8 -2.6,-4 -4.6,-0.4Z', 2.9, 3.6),
  keen: open('M-4,0.4C-3,-3.2 2.6,-3.6 4.8,-1.6C4,3.4 -3,3.6 -4,0.4Z', 'M-4.6,0.6C-3.6,-4 2,-4.4 6,-2.6L4.8,0L4.2,-1.6C1,-2.8 -2.6,-2.6 -4.6,0.6Z', 2.5, 2.9),
  fierce: open('M-4,0.6L4.6,-2.8C5,3.6 -2,3.8 -4,0.6Z', 'M-4.8,1L-3.6,-1L5.8,-4.2L5,-0.6L4.2,-2.2Z', 1.7, 1.9),
  sly: open('M-4,0.6C-2,-2 2,-2.4 5,-1.8C3.6,2.8 -2,2.8 -4,0.6Z', 'M-4.8,1C-3,-3 2,-3 7,-3.6L4.8,-0.4C2,-1.6 -2,-1.6 -4.8,1Z', 2.2, 2.1),
  smiling: function(iris, gaze) line('M-3.8,1C-2,-2.6 2.4,-2.6 4.4,1', width=1.3),
  glowing: function(iris, gaze) ink.inked('M-4,1L5,-3C5,3.6 -2,3.8 -4,1Z', iris) + oval(0.6, 0.6, 0.7, 1.6, ink.black),
};
local brows = {
  fine: 'M-3.6,-6.4C-1,-8.2 2.6,-8.4 5.4,-6.8C2.6,-7.4 -1,-7.2 -3.6,-6.4Z',
  sword: 'M-4.4,-4.6L-4,-6.2L3,-8.4L6.2,-7.4L3,-7Z',
  angry: 'M-5,-2.6L-4.6,-5.6L4,-9.4L7,-8.6L5,-6.4Z',
  kind: 'M-4,-7C-1,-9.4 4,-8.4 5.8,-5C3,-6.8 0,-7 -4,-5.8Z',
  long: 'M-4.4,-6C-2,-10 7,-9.6 9,2C6,-4.6 1,-5 -4.4,-4.4Z',
};
local mouths = {
  calm: line('M-7.2,-4.9Q-5,-4.2 -2.4,-5', '#7a3a30', 0.8),
  smile: line('M-7.8,-5.4Q-5,-2.8 -1.4,-5.8', '#7a3a30', 0.85),
  lips: flat('M-7.4,-5.1Q-6,-6 -5,-5.4Q-4,-6 -2.2,-5.3Q-4.6,-2.4 -7.4,-5.1Z', '#d4474c'),
  laugh: ink.inked('M-8,-6Q-4.6,-5.4 -1,-6.4C-1.4,-1.4 -7,-1.2 -8,-6Z', '#b8403c', 0.6) + flat('M-7.4,-5.6L-1.6,-5.9L-2,-4.8L-7,-4.6Z', '#fff'),
  grim: line('M-8,-4Q-5,-5.8 -1,-4', '#5a2a24', 0.95),
  snarl: ink.inked('M-9,-5.6L1,-6.6Q0.6,-2.4 -4,-2.6Q-8,-2.6 -9,-5.6Z', '#fffaf0', 0.7) + line('M-6,-5.6V-3M-2.6,-6V-3', width=0.4),
  fangs: ink.inked('M-10,-6Q-4,-4.6 3,-7Q2,-1 -4,-1Q-9,-1 -10,-6Z', '#5a1018', 0.7) + ink.inked('M-9.6,-3L-9.6,-9L-6.6,-2ZM-0.6,-2L2.6,-10L2.4,-3.4Z', '#fffaf0', 0.5),
};
local moustache = 'M-5.4,-7.8C-9,-8.4 -12,-6 -13,-2.4C-10,-5 -7,-5.2 -5.4,-6.4C-3,-5 1,-5 4,-2.4C3,-6.6 -2,-8.6 -5.4,-7.8Z';
local beards = {
  none(colour): '',
  stubble(colour): flat('M-16,-8C-10,-4 -9,-8 -5,-7.4C0,-8 4,-3 13,-10C11,-2 2,1.4 -6,1.4C-12,1 -15,-3 -16,-8Z', colour, 0.25),
  moustache(colour): ink.inked(moustache, colour, 0.4),
  goatee(colour): ink.inked(moustache + 'M-8.4,-2Q-5,-1 -1.6,-2C-2,3 -4,6 -6.6,9C-8,5 -9,2 -8.4,-2Z', colour, 0.5),
  long(colour): shape('M-14,-6C-9,-2 0,-1 8,-6C8,4 1,16 -8,24C-8,16 -16,6 -14,-6Z', colour) + line('M-9,1Q-8,9 -6,15M-2,1Q-2,7 -4,12', opacity=0.3) + ink.inked(moustache, colour, 0.6),
  bushy(colour): shape('M-17,-12C-14,-6 -11,-6 -9,-2.4Q-4,-0.6 1,-3C5,-6 10,-7 12,-16L15,-12L14,-7L16,-4L11,-1L11,4L5,4L2,9L-2,6L-7,10L-10,5L-15,5L-15,1L-19,-2L-17,-6Z', colour) + ink.inked(moustache, colour, 0.5),
};
local marks = {
  blush: oval(6, -8.4, 3.6, 2, '#f26d6d', 0.35) + oval(-13.4, -8.6, 2.2, 1.8, '#f26d6d', 0.35),
  blossom: flat('M-4.6,-27Q-2.6,-24.6 -4.6,-22.4Q-6.6,-24.6 -4.6,-27Z', '#d8343c'),
  wrinkles: line('M-9,-27Q-4,-28.4 2,-27M0,-9.6Q3.4,-8.6 7,-10.4M-14,-10Q-12,-9 -9.6,-9.8', '#9a6248', 0.5),
  scar: line('M8,-21L4.6,-6M4,-10.4L7.4,-9.4', '#a8483c', 0.9),
  vows: all([oval(x, y, 0.7, 0.6, '#a86a4c') for x in [-7, -3.6, -0.2] for y in [-32, -29.4]]),
  paint: flat('M-1,-10L10,-11.6L2,-7.6ZM-9,-10L-16,-11L-11,-7.6ZM-4.6,-31L-2.4,-25L-4.6,-20L-6.8,-25Z', '#b01e3c'),
  patch: line('M-16,-25L15,-12', width=1.1) + oval(3.4, -14.6, 5.2, 4.6, ink.black),
};

{
  eyes:: eyes,
  skin(c):: all([
    flat(jaws[c.jaw], c.skin),
    flat('M14,-28C17,-18 15,-12 13,-9C9,-3 2,-0.4 -3,0C7,-4 12,-12 10,-28Z', '#b4553c', 0.16),
    line(jaws[c.jaw]),
    ink.inked('M12.6,-16C16,-20 19,-16 17.4,-12C16.4,-9.4 14,-8.6 12.4,-9.6', c.skin, 0.7),
    line('M14.4,-14.6Q16.4,-15 15.2,-11.8', '#b4705a', 0.5),
    line('M-6.2,-11.4L-7.2,-9L-5.8,-8.6', '#b4705a', 0.65),
    mouths[c.mouth],
  ]),
  // What lies over the skin and the eyes.
  features(c):: all([marks[mark] for mark in c.marks] + [
    pair(ink.inked(brows[c.brows], c.hairColour, 0.4)),
    beards[c.beard](c.hairColour),
    if c.mask != null then shape('M-17.6,-11.6Q-7,-12.6 -5,-11Q5,-9 14.6,-12.6C14,-3 4,2 -6,6C-13,1 -17,-4 -17.6,-11.6Z', c.mask) + line('M-12,-6Q-4,-2 8,-6', opacity=0.35),
  ]),
  openEyes(c):: pair(eyes[c.eyes](c.iris, -0.5), eyes[c.eyes](c.iris, 0.5)),
  shutEyes:: pair(line('M-4,0.4Q0,2.8 4.8,0', width=1.2)),
}
