// The inn: the door to knock at, and the cards of the four guests.
local ui = import 'layouts/theme.libsonnet';

local door = { x: 182, y: 352, halfWidth: 116 };

ui.screen('客 栈', backdrop='bg_hall.jpg', children=[
  ui.frame('', 24, 20, 316, 624),
  ui.picture('', 'zmxl_room.png', door.x, door.y),
  ui.icon('ImageView_PartnerOut', '', door.x, door.y - 10, options={ width: 240, height: 320 }),
  ui.picture('ImageView_Left', 'zmxl_door_left.png', door.x - door.halfWidth, door.y, { anchor: [0, 0.5] }),
  ui.picture('ImageView_Right', 'zmxl_door_right.png', door.x + door.halfWidth, door.y, { anchor: [1, 0.5] }),
  ui.picture('', 'zmxl_doorway.png', door.x, door.y + 22),
  ui.outlined('Label_PartnerName', '', door.x, 146, 28),
  ui.button('Buttonqm', '敲门', door.x, 68, width=190, height=62),
  ui.button('Buttongandong', '感动', 104, 68, 'jade', 120),
  ui.button('Buttonmingdian', '名点', 260, 68, 'jade', 120),

  ui.frame('Panelheroes', 347, 20, 909, 624, [
    ui.text('Label_zhucheng', '', 60, 588),
    ui.text('Labelzhuchengzm', '', 530, 588, 22, align='right', options={ maxWidth: 476 }),
    ui.text('Labelzmxialv', '', 534, 588, 22, align='left', options={ maxWidth: 320 }),
    ui.picture('', 'ui_inset.png', 140, 44, { width: 134, height: 34, slice: 14 }),
    ui.icon('ImageView_yinliangtp', 'icon_ingot_white.png', 76, 44, 40),
    ui.text('Labelyinliang_huangfei', '', 104, 44, 22, ui.colors.gold, 'left', { maxWidth: 96 }),
    ui.caption('', '女侠令', 226, 44),
    ui.money('Label_yilis', 'token', 294, 44, 130),
    ui.stat('Labelshijiansx', '免费刷新', 466, 44, 98, color=ui.colors.good),
    ui.button('Button_shuaxin', '银两刷新', 770, 44, 'jade', 170, 52),
  ]),
])
