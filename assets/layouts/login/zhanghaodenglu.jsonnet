// The login screen: first the account panel, then the server panel in its place.
local ui = import 'layouts/theme.libsonnet';

local plate = ui.picture('', 'zhdl_plate.png', 220, 134);

local account = ui.group('jinru_zhanghao_Panel', 420, 96, 440, 200, [
  plate,
  ui.text('', '账号', 50, 136, 26, ui.colors.gold),
  ui.field('AccountTextField', '请输入账号', 254, 136, 324, options={ maxLength: 24 }),
  ui.button('Button_dl', '登 录', 220, 36, width=240, height=68),
]);

local server = ui.group('Panel_select_server', 420, 96, 440, 200, [
  plate,
  ui.text('Label_zjm_select_server', '', 154, 136, 30, ui.colors.gold, options={ maxWidth: 250 }),
  ui.button('Button_reload_server', '换区', 354, 136, 'jade', 124, 52),
  ui.button('Button_login_server', '进入江湖', 220, 36, width=240, height=68),
]);

local agreement = ui.window('Panel_xieyi', '游戏须知', 340, 180, 600, 340, [
  ui.paragraph('', '江湖路远，望少侠善待同道，量力而行，适时歇息。', 300, 200, 480, 120, 26),
  ui.button('Button_gb', '知道了', 300, 64),
]);

ui.bare(backdrop='bg_login.jpg', children=[
  ui.picture('', 'logo.png', 640, 510),
  ui.group('Panel_jinruyouxi', 0, 0, 1280, 720, [account, ui.hidden(server)]),
  ui.hidden(agreement),

  ui.picture('', 'ui_brush.png', 122, 28, { width: 230, height: 42 }),
  ui.text('Label_ziyuan', '', 142, 28, 20, align='right'),
  ui.text('Label_banbenshu', '', 140, 28, 20, align='left'),

  // The screen hides these: they belong to channel builds that enter with a single tap.
  ui.button('Button_jryx', '进入游戏', 640, 132),
  ui.picture('ImageView_ty', 'ui_glow.png', 640, 132),
  ui.picture('ImageView_dianjikuang', 'ui_brush.png', 640, 60),
  ui.picture('ImageView_dianji', 'ui_divider.png', 640, 60),
])
