// The card of one level of the house. The screen finds its lines by their tags.
local ui = import 'layouts/theme.libsonnet';

local line(tag, y) = ui.paragraph('', '', 186, y, 310, 32, 22, '#00ff00', { tag: tag });

ui.layout(ui.frame('', 0, 0, 366, 570, [
  ui.picture('pic', 'house_card_1.png', 183, 436),
  ui.heading('', '宅院效用', 183, 300, 300),
  line(14, 256),
  line(15, 222),
  ui.divider(183, 190, 300),
  line(18, 154),
  line(20, 120),
  ui.hidden([
    // Lines for which no level has a text.
    line(16, 188),
    line(17, 188),
    ui.with(line(19, 86), { color: '#ff0000' }),
    ui.picture('current', 'house_current.png', 183, 60, { rotation: -5 }),
    ui.button('upgrade_button', '升 级', 183, 58),
  ]),
]))
