// The chapters, of the story and the elite alike. The screen lays its list of stages over (261, 76) of "Panel".
local ui = import 'layouts/theme.libsonnet';
local raw = import 'layouts/widgets.libsonnet';

local reward(n) = ui.group('fbjlwqPanel0' + n, 0, 0, 72, 72, ui.slot('RewardImageView', 36, 36, 'QualityImageView', 72));

ui.bare(backdrop='bg_mountains.jpg', children=[
  ui.frame('', 12, 20, 240, 624, [ui.group('ChapterPanel', 21, 32, 200, 560)]),
  ui.frame('', 254, 20, 1016, 624),
  ui.group('Panel', 38, 30, 1232, 614, [
    ui.picture('IntancePicImageView', '', 723.5, 445),
    ui.ribbon('ChapterTitleLabel', '', 420, 548, 290, 34, ui.colors.gold),
    ui.shade('', 590, 306, 590, 86, [
      ui.outlined('', '可能获得', 60, 43, 22, ui.colors.gold),
      ui.row(118, 7, 78, [reward(n) for n in std.range(1, 6)]),
    ]),
    ui.sign('xzfButton', 'left', 240, 184, 42),
    ui.sign('xfyButton', 'right', 1207, 184, 42),
    ui.stat('tili_CurrentLabel', '剩余次数', 266, 42, 110, color=ui.colors.good, size=24),
    ui.button('gm_Button', '购买', 490, 42, 'amber', 110, 48),
    ui.text('countdownLabel', '', 900, 42, 26, ui.colors.orange),
    ui.button('zdgjButton', '扫荡五次', 900, 42, 'jade', 170, 54),
    ui.button('jrfb_Button', '进入副本', 1094, 42, width=184, height=54),
  ]),
  ui.hidden([
    ui.picture('ImageView_hj', 'ui_inset.png', 132, 678, { width: 180, height: 36, slice: 14 }, [ui.icon('', 'icon_ingot_gold.png', -84, 0, 46)]),
    ui.text('label_shengyu_hj', '', 80, 678, 22, ui.colors.gold, 'left'),
  ]),
  raw.button('TitleButton', 'fb_jy_wz.png', { x: 640, y: 682, touchable: false }),
  ui.close(),
])
