local ui = import 'layouts/theme.libsonnet';

ui.bare([
  ui.picture('house_background', 'house_1.jpg', 640, 360),
  ui.title('', '宅 院'),
  ui.picture('ImageView', 'full_npc_maid.png', 1058, 380),
  ui.ribbon('Label__nvpu_name', '', 1058, 660, 240, 26),
  ui.row(130, 92, 150, [
    ui.pictureButton('house_%s_button' % room, 'house_' + room)
    for room in ['hall', 'maid', 'ingot_tree', 'capture', 'cut']
  ]),
  ui.close(),
])
