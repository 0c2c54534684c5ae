local ui = import 'layouts/theme.libsonnet';

local door(name, icon, title, words, look) = ui.frame('', -150, 0, 300, 400, [
  ui.glow(150, 270, 240),
  ui.icon('', icon, 150, 270, 140),
  ui.divider(150, 170, 230),
  ui.caption('', words, 150, 136, align='centre'),
  ui.button(name, title, 150, 68, look, 190),
]);

ui.screen('大 厅', backdrop='bg_hall.jpg', children=ui.centredRow(640, 110, 350, [
  door('hall_xiaming_button', 'icon_token_red.png', '侠 名', '侠名远播，四海皆知', 'lacquer'),
  door('hall_upgrade_button', 'icon_hammer_gold.png', '宅院升级', '修葺屋舍，广开园圃', 'vermilion'),
  door('hall_weiwang_button', 'icon_scroll_purple.png', '威 望', '德高望重，群雄来贺', 'lacquer'),
]))
