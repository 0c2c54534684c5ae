local ui = import 'layouts/theme.libsonnet';

ui.bare([
  ui.picture('house_background', 'house_1.jpg', 640, 360),
  ui.title('', '宅 院'),
  ui.picture('ImageView', 'full_maid_1.png', 1058, 380),
  ui.ribbon('Label__nvpu_name', '', 1058, 660, 240, 26),
  ui.row(130, 92, 150, [
    ui.pictureButton('house_hall_button', 'house_hall'),
    ui.pictureButton('house_maid_button', 'house_maid'),
    ui.pictureButton('house_ingot_tree_button', 'house_ingot_tree'),
    // These two lead nowhere yet.
    ui.pictureButton('house_capture_button', 'house_capture'),
    ui.pictureButton('house_cut_button', 'house_cut'),
  ]),
  ui.close(),
])
