// The hub.
local ui = import 'layouts/theme.libsonnet';

ui.bare([], 'bg_mountains.jpg')
