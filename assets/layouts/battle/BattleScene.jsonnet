// The battlefield. The gauges lie outside the window until the opening slides them in, and the combatants are added at
// the z-orders of the settings, between the covers and the gauges.
local ui = import 'layouts/theme.libsonnet';
local widgets = import 'layouts/widgets.libsonnet';

local text(name, words, x, y, options={}) =
  ui.label(name, words, { x: x, y: y, z: 1, color: ui.colors.text, outline: ui.colors.outline } + options);
local left = { anchor: [0, 0.5] };
local right = { anchor: [1, 0.5] };
local inCorner = { anchor: [0, 0] };

local cover(name, y) = ui.group(name, 0, y, 1280, 360, [ui.image('', 'zdjm_cover.jpg', inCorner { flipY: y == 0 })], { z: 10 });

local innerForce(side, x, z, captionX, countX) =
  local isRight = side == 'Right';
  ui.group(side + '_zhenqi_Panel', x, 0, 470, 90, [
    ui.image('', 'zdjm_zqc.png', inCorner { flipX: isRight }),
    ui.loadingBar(side + '_zhenqi_LoadingBar', 'zdjm_zqz.png', { x: 235, y: 47, scale: [if isRight then -1 else 1, 1] }),
    text('', '真气', captionX, 44, { fontSize: 30 }),
    text(side + '_zhenqi_CountLabel', '100/100', countX, 44, left { fontSize: 30 }),
  ], { z: z });

ui.bare([
  // Larger than the window, so that no edge shows when the screen shakes.
  ui.image('', 'battlefield.jpg', { x: 640, y: 360 }),
  ui.image('Left_shenbing_ImageView', 'zdjm_shenbing.png', { x: 80, y: 500 }),
  ui.image('Right_shenbing_ImageView', 'zdjm_shenbing.png', { x: 1200, y: 500, flipX: true }),
  cover('TopPanel', 360),
  cover('BottomPanel', 0),

  innerForce('Left', -500, 63, 194, 240),
  innerForce('Right', 1310, 64, 170, 222),

  ui.group('RoundPanel', 170, 729, 946, 120, [
    ui.image('', 'zdjm_zl.png', { x: -55, y: 30 }),
    ui.image('', 'zdjm_zl.png', { x: 995, y: 30, flipX: true }),
    ui.image('RoundImageView', 'zdjm_zdb.png', inCorner),
    text('RoundCountLabel', '5 / 5', 473, 57, { color: ui.colors.gold, maxWidth: 80 }),
    text('LeftNameLabel', '', 319, 63, right { maxWidth: 230 }),
    text('RightNameLabel', '', 620, 63, left { maxWidth: 236 }),
    text('LeftBattleCapacityLabel', '', -150, 30, left { color: ui.colors.gold, maxWidth: 190 }),
    text('RightBattleCapacityLabel', '', 1090, 30, right { color: ui.colors.gold, maxWidth: 190 }),
  ], { z: 59 }),
  ui.image('TopRoundImageView', 'zdjm_zdb_nt.png', { x: 645, y: 619, z: 68, opacity: 0 }),

  // Never shown: the skip button takes its place.
  widgets.button('gb', 'zdjm_ljjs.png', inCorner { x: 555, y: 18, z: 70 }),
])
