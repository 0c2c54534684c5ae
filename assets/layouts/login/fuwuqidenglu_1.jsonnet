// Choosing a server: the account's recent ones above, and the list of all, which the screen fills, below.
local ui = import 'layouts/theme.libsonnet';

local recent(n) = ui.group('Panel_select_server_' + n, 0, 0, 320, 56, [
  ui.picture('', 'fwqjm_place.png', 160, 28),
  ui.picture('ImageView_server_frame', 'fwqjm_fwqan.png', 160, 28),
  ui.picture('ImageView_server_zz', 'fwqjm_fwqan_zz.png', 160, 28),
  ui.text('Label_sever', '', 158, 31, 30, options={ maxWidth: 230 }),
  // The role on that server, which the login server does not tell.
  ui.icon('ImageView_item', '', 350, 28, 48),
  ui.icon('ImageView_role_item', '', 350, 28, 44),
  ui.text('Label_role_name', '', 384, 40, 20, align='left'),
  ui.caption('Label_lv_calss', '等级', 384, 14, 18),
  ui.text('Label_server_Lv', '', 430, 14, 18, align='left'),
]);

ui.screen('选择服务器', backdrop='fwqjm_bg.jpg', children=[
  ui.ribbon('', '最近登录', 640, 570, 240, 26, red=true),
  ui.grid(196, 488, 2, 568, 70, [recent(n) for n in [1, 2, 3, 4]]),
  ui.ribbon('', '全部服务器', 640, 376, 240, 26),
  ui.group('Panel_so_server', 196, 70, 1118, 273),
])
