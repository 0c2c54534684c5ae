// What the pages of the workshop and the forge share: a rack on the left, and the bench on the right.
local ui = import 'layouts/theme.libsonnet';

{
  // The pages lie side by side, and the screen slides them.
  strip(pages):: ui.group('PanelFull', 0, 0, 1280 * std.length(pages), 720, ui.row(0, 0, 1280, pages)),

  // The children are placed in the whole window. The screen puts its list into the group `list`.
  page(name, caption, list, hint, children, listWidth=225, listHeight=455):: ui.group(name, 0, 0, 1280, 720, [
    ui.frame('', 24, 20, 300, 624, [
      ui.heading('', caption, 150, 578, 250),
      ui.group(list, (300 - listWidth) / 2, 548 - listHeight, listWidth, listHeight),
      ui.caption('', hint, 150, (548 - listHeight) / 2 + 12, 20, 'centre'),
    ]),
    ui.frame('', 336, 20, 920, 624),
    children,
  ]),

  // The screen lays an item's icon over it.
  place(name, x, y):: ui.picture(name, 'xzbk.png', x, y),
  anvil(name, x, y):: [ui.picture('', 'workshop_anvil.png', x, y - 55), $.place(name, x, y)],
}
