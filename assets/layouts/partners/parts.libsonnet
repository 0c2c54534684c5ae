// What the screens of the partners share.
local ui = import 'layouts/theme.libsonnet';

{
  // A see-through tab, and the mark that lights it from behind.
  tab(name, text, x, options={}):: ui.pictureButton(name, 'xl_tab', x, 667, { z: 1 } + options, ui.text('', text, 0, -2)),
  tabMark(name, x, options={}):: ui.picture(name, 'xl_tab_zz.png', x, 667, options),

  // A partner's face on its ground, over the name.
  portrait(icon, name, x, y, size=112):: [
    ui.icon('', 'xlsx_txbjk.png', x, y, size * 1.1),
    ui.icon(icon, '', x, y, size),
    ui.ribbon(name, '', x, y - size * 0.55 - 28, 200, 28),
  ],
}
