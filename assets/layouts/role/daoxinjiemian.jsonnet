// The Tao heart: one realm's name beside a figure in meditation, and what the realm allows.
local ui = import 'layouts/theme.libsonnet';

local limit(name, caption, icon) = [
  ui.card('', 0, -38, 380, 76),
  ui.icon('', icon, 44, 0, 56),
  ui.caption('', caption, 88, 0, 24),
  ui.text(name, '', 352, 0, 30, ui.colors.gold, 'right'),
];

ui.screen('道心', [
  ui.picture('', 'role_meditation.png', 470, 384),
  ui.paper('', 116, 196, 108, 384),
  ui.column(170, 514, 84, [ui.text('taoismJingjie%d_Label' % i, '', size=64, color=ui.colors.ink) for i in [1, 2, 3, 4]]),
  ui.sign('taoismLeftpageButton', 'left', 60, 388, 68),
  ui.sign('taoismRightButton', 'right', 750, 388, 68),
  ui.picture('taoismJindukuang_ImageView', 'ui_bar.png', 420, 96, { width: 560, height: 34, slice: 7 }, [
    ui.outlined('', '阅历', -320, 0, 26, ui.colors.gold),
  ]),
  ui.loadingBar('taoismJindutiao', 'ui_bar_jade.png', { x: 420, y: 96, width: 554, height: 28 }),
  ui.outlined('taoismDangqianshu_Label', '', 408, 96, align='right'),
  ui.outlined('taoismSlash_Label', '/', 420, 96),
  ui.outlined('taoismZongliang_Label', '', 432, 96, align='left'),
  ui.frame('', 808, 30, 448, 606, [
    ui.heading('', '', 224, 552),
    ui.text('', '第', 178, 552, 28, ui.colors.gold),
    ui.text('taoismLVvalue_Label', '', 216, 552, 30),
    ui.text('', '重境', 268, 552, 28, ui.colors.gold),
    ui.column(34, 472, 88, [
      limit('taoismMovesvalue_Label', '武功等级上限', 'icon_book_blue.png'),
      limit('taoismMeridiansivalue_Label', '经脉等级上限', 'icon_lotus_green.png'),
      limit('taoismDanvalue_Label', '门客段位上限', 'icon_token_red.png'),
      limit('taoismGenguvalue_Label', '根骨', 'icon_taiji_gold.png'),
    ]),
    ui.button('taoismUpgrade_Button', '提升境界', 224, 92, width=220, height=64),
    ui.picture('taoismStatelevel_ImageView', 'tao_attained.png', 224, 92, { rotation: -8 }),
  ]),
], 'bg_night.jpg')
