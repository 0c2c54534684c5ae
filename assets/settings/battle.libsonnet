// The battlefield. Places are in design units, times in milliseconds and scales in percent.
local width = 1280;

// The player's side, by site: three fighters, the beast and the shenbing. The enemy's side mirrors it. The
// backdrop of a beast or a shenbing lies just below its z, and thus covers the fighters. These stand on a
// diagonal, so that nobody hides an attacker who has come up to one of them.
local places = [
  { x: 390, y: 240, scale: 136, z: 24, test: 'hero_spear' },
  { x: 525, y: 340, scale: 124, z: 22, test: 'ally_monk' },
  { x: 250, y: 140, scale: 144, z: 26, test: 'ally_archer' },
  { x: 150, y: 335, scale: 118, z: 50, test: 'beast_tiger' },
  { x: 80, y: 536, scale: 105, z: 40, test: 'relic_sword' },
];

local role(site) =
  local place = places[site % std.length(places)];
  {
    rolePos: site + 1,
    posX: if site < std.length(places) then place.x else width - place.x,
    posY: place.y,
    scale: place.scale,
    zOrder: place.z,
    testModel: place.test,
  };

// `leap` is where the player's beast lands before it walks to its place.
local step(time1, time2=0, leap={ x: 0, y: 0, height: 0 }) = {
  time1: time1,
  time2: time2,
  posXLeft: leap.x,
  posXRight: width - leap.x,
  posYLeft: leap.y,
  posYRight: leap.y,
  heightLeft: leap.height,
  heightRight: leap.height,
};

{
  roles: [role(site) for site in std.range(0, 2 * std.length(places) - 1)],

  readyAnimations: [
    step(400, 400),  // the covers part
    step(250, 250),  // the round's banner drops in
    step(200),  // the ground shakes
    step(300),  // the gauges slide in
    step(400),  // the shenbing appear
    step(700),  // the fighters run in
    step(400, 150, leap={ x: 180, y: 335, height: 140 }),  // the beasts leap in
    step(200),  // the skip button appears
  ],

  // Below a second, the playback looks for its next step in every frame.
  interval: 0,

  // Where a skill's effect stands: on its target, on the player's side, or in the middle of the field.
  normalPosX: 0,
  normalPosY: 0,
  oneSidePosX: 390,
  oneSidePosY: 215,
  fullscreenPosX: 640,
  fullscreenPoxY: 230,

  // Measured from the fighter's feet, before the fighter is scaled: the numbers start at its head and rise short of
  // the names at the top of the window.
  floatText: {
    posX: 0,
    posY: 130,
    movePosX: 0,
    movePosY: 40,
    moveTime: 800,
    scale01: 125,
    scale01Time: 100,
    scale02: 100,
    scale02Time: 150,
    multiPosX: 30,
    multiPosY: 46,
    critZoom: 150,
    multiAttackInterval: 150,
  },

  testSwitch: 0,
  testSkillModel: 'fx_slash',
  testSkillCoord: 0,
}
