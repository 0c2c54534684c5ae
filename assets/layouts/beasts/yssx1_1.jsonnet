local ui = import 'layouts/theme.libsonnet';

local souls = { blue: '元始灵气', purple: '灵宝灵气', orange: '道德灵气' };
local soulIcon(tint) = 'icon_soul_' + tint + '.png';
local purse(name, tint) = [ui.caption('', souls[tint]), ui.money(name, soulIcon(tint), 92, 0, 170)];
local rowHeights = [110, 74, 38];

// One of the three ways in which a beast grows.
local growth(y, title, soul, names, children) = ui.card('', 24, y, 650, 188, [
  ui.ribbon('', title, 78, 156, 130, 24, red=true),
  ui.text(names.name, '', 160, 156, 28, align='left'),
  ui.stat(names.level, '等级', 320, 156, 56),
  children,
  ui.caption('', '消耗' + souls[soul], 548, 150, 20, 'centre'),
  ui.money(names.price, soulIcon(soul), 468, 110, 156),
  ui.button(names.button, '提升', 548, 50),
]);

local beasts = ui.group('PanelProperty', 0, 10, 1280, 640, [
  ui.frame('', 40, 4, 194, 630),
  ui.sign('yssx1_xsf', 'up', 137, 598, 48),
  ui.sign('yssx1_xxf', 'down', 137, 30, 48),

  ui.frame('', 240, 4, 314, 630),
  ui.column(266, 590, 44, [purse('yssx1_lhz', 'blue'), purse('yssx1_zhz', 'purple'), purse('yssx1_chz', 'orange')]),
  ui.picture('', 'yssx1_bj.png', 397, 288),
  ui.pedestal(397, 159, 250),
  ui.picture('yssx1_dqys', '', 397, 159),
  ui.ribbon('', '', 397, 436, 250, 26),
  ui.stat('Area_Fight_Power', '战力', 326, 436, 64, size=26),
  ui.picture('yssx1_ycz', 'yssx1_ycz.png', 326, 368, { rotation: -12, z: 1 }),
  ui.button('yssx1_cz_button', '出战', 330, 58, width=130),
  ui.button('Button_DelAnimal', '丢弃', 466, 58, 'lacquer', 130),

  ui.frame('', 560, 4, 698, 630, [
    growth(418, '气场', 'blue', { name: 'Area_GasfieldName', level: 'yssx1_qcdj', price: 'yssx1_lhxq', button: 'yssx1_qctsdj' }, [
      [
        ui.stripe(230, rowHeights[i - 1], 420, 32),
        ui.text('Area_Role' + i, '', 48, rowHeights[i - 1], 22, align='left'),
        ui.text('Area_Role%dAdd' % i, '', 320, rowHeights[i - 1], 22, ui.colors.good, 'left'),
      ]
      for i in [1, 2, 3]
    ]),
    growth(221, '技能', 'purple', { name: 'Area_SkillName', level: 'yssx1_jndj', price: 'yssx1_zhxq', button: 'yssx1_jntsdj' }, [
      ui.paragraph('Area_SkillDisc', '', 240, 70, 400, 104),
    ]),
    growth(24, '阵法', 'orange', { name: 'Area_MatrixName', level: 'yssx1_zfdj', price: 'yssx1_chxq', button: 'yssx1_zftsdj' }, [
      [
        [
          ui.stripe(180, rowHeights[i - 1], 320, 32),
          ui.caption('', ['一', '二', '三'][i - 1] + '号位', 36, rowHeights[i - 1]),
          ui.text('Label_Role_Pos' + i, '主角', 116, rowHeights[i - 1], 22, align='left'),
          ui.text('Label_MatrixProperty' + i, '', 176, rowHeights[i - 1], 22, align='left', options={ maxWidth: 84 }),
          ui.text('Label_MatrixAdd' + i, '', 266, rowHeights[i - 1], 22, align='left'),
        ]
        for i in [1, 2, 3]
      ],
      ui.shade('ImageView_MatrixGrey', 20, 20, 320, 108),
      ui.picture('ImageView_mfz', 'yssx1_mfz.png', 398, 112),
      ui.round('yssx1_bz', '变阵', 398, 52, 'jade', 76),
    ]),
  ]),
]);

local capture = ui.group('Panelbuhuo', 1280, 126, 1280, 500, [
  ui.shade('', 24, 466, 1232, 52, [
    ui.text('', '每次邀请可能得到灵气或神兽，也可能结识下一位更高明的驯兽师', 616, 26, color=ui.colors.gold),
  ]),
  [ui.picture('', 'jnmb_jt.png', 270 * i - 35, 240, { scale: 1.3 }) for i in [1, 2, 3, 4]],
  ui.frame('', 24, -118, 1232, 108, [
    ui.row(56, 54, 300, [
      purse('Label_TrainerBlueSoul', 'blue'),
      purse('Label_TrainerPurpleSoul', 'purple'),
      purse('Label_TrainerOrangeSoul', 'orange'),
    ]),
    ui.button('yaoqinj', '邀请', 1080, 54, width=200, height=64),
  ]),
]);

ui.screen('神  兽', backdrop='bg_mountains.jpg', children=[
  ui.group('PanelFull', 0, 0, 2560, 720, [beasts, capture]),
  ui.tabs([['yssx1_yssx', '培养'], ['yssx1_ysbh', '捕获'], ['Button_AnimalDictionary', '图鉴']], 66),
  ui.picture('yssx1_yssx_zz', 'jnmb_yq.png', 136, 668),
  ui.picture('ImageViewyingliang_huafei', '', 960, 678, children=ui.money('Label_yinlianghuafei', 'silver', width=200)),
])
