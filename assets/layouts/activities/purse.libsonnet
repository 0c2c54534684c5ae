// The role's money in a corner of a screen, with a name for its icon as well as for its amount.
local ui = import 'layouts/theme.libsonnet';

function(iconName, name, picture, y) ui.shade('', 24, y, 200, 48, [
  ui.icon(iconName, picture, 30, 24, 44),
  ui.text(name, '', 60, 24, 24, ui.colors.gold, 'left', { maxWidth: 130 }),
])
