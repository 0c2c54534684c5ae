local ui = import 'layouts/theme.libsonnet';

local boss(x, picture, name, button, mark, firstFrame) = ui.frame('', x, 20, 608, 530, [
  ui.glow(170, 270, 380),
  ui.pedestal(170, 74),
  ui.picture(picture, '', 170, 280, { width: 330, height: 440, fit: true }),
  ui.hidden(ui.picture(mark, 'gqhd_yzs.png', 170, 190, { rotation: -14 })),
  ui.ribbon(name, '', 450, 462, 260, 32, ui.colors.gold, red=true),
  ui.heading('', '首领宝物', 450, 396, 240),
  [
    ui.icon('ImageView_zbk_' + (firstFrame + i), 'xzbk.png', [390, 510, 450][i], [322, 322, 194][i], 88)
    for i in [0, 1, 2]
  ],
  ui.hidden(ui.pictureButton(button, 'wljm_lq', 450, 66, { width: 160, height: 56 })),
]);

ui.screen('首领挑战', titleName='Label_guoqingBoss', backdrop='bg_night.jpg', children=[
  ui.shade('', 24, 560, 1232, 78, [
    ui.stat('Label_kfsj_2', '开放时间', 30, 39, 104, color=ui.colors.good),
    ui.text('Label_sxsj', '', 1202, 39, 24, align='right', options={ maxWidth: 860 }),
  ]),
  boss(24, 'ImageView_dfbb', 'Label_dongfangbubai', 'Button_zs_1', 'ImageView_yzs', 1),
  boss(648, 'ImageView_dfbb2', 'Label_pangujulong', 'Button_zs_2', 'ImageView_yzs_Clone', 4),
])
