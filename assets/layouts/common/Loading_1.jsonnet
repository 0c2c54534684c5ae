// Covers a screen, and takes its touches, while the game loads.
local ui = import 'layouts/theme.libsonnet';

ui.bare(backdrop='bg_loading.jpg', options={ touchable: true }, children=[
  ui.ribbon('', '山高水长，少侠稍候', 640, 122, 440, 26),
  ui.bar('LoadingBar_stdlayer', 640, 70, 820, 24, 'amber'),
])
