local ui = import 'layouts/theme.libsonnet';

// Where the screen stands the feet of the three fighters and of the beast.
local positions = [
  { x: 638, y: 229, mark: 'ImageView_xialvquanshenxiang01', bonus: 'Label_jiacheng01' },
  { x: 830, y: 102, mark: 'ImageView_zhujuequanshenxiang', bonus: 'Label_jiacheng02' },
  { x: 436, y: 101, mark: 'ImageView_xialvquanshenxiang02', bonus: 'Label_jiacheng03' },
];
local beast = { x: 194, y: 77 };

local identity(portrait, name, stats) = [
  ui.slot(portrait, 80, 538, size=104),
  ui.text(name, '', 144, 574, 28, align='left', options={ maxWidth: 140 }),
  ui.column(144, 540, 28, [ui.stat(stat[0], stat[1], gap=52, size=20, captionName=stat[2]) for stat in stats]),
];

local skill(icon, level, name) = [
  ui.card('', 0, 0, 258, 116),
  ui.slot(icon, 60, 58, size=92),
  ui.text(name, '', 120, 76, 24, align='left', options={ maxWidth: 128 }),
  ui.text(level, '', 120, 38, 22, align='left'),
];

local growth(stem, caption, y, body) = ui.inset('', 22, y, 262, 140, [
  ui.stripe(131, 118, 254, 32),
  ui.caption('', caption, 12, 118, 20),
  ui.text('Label_' + stem + 'name', '', 62, 118, 22, align='left', options={ maxWidth: 124 }),
  ui.text('Label_' + stem + 'LV', '', 250, 118, 20, align='right'),
  body,
]);

local bonuses(stem) = ui.column(12, 82, 29, [[
  ui.text('Label_' + stem + 'jiachengmubiao' + i, '', 0, 0, 20, align='left'),
  ui.text('Label_' + stem + 'jiacheng' + i, '', 50, 0, 20, align='left', options={ maxWidth: 188 }),
] for i in [1, 2, 3]]);

ui.screen('结阵', backdrop='bg_hall.jpg', children=[
  ui.picture('', 'bzjm_zhen.png', 636, 146),
  [[
    ui.pedestal(at.x, at.y, 180),
    ui.hidden([ui.picture(at.mark, 'mx_rwk.png', at.x, at.y + 109), ui.outlined(at.bonus, '', at.x, at.y - 50, 22)]),
  ] for at in positions],
  ui.pedestal(beast.x, beast.y, 210),
  ui.picture('ImageView_yishouquanshenxiang', 'mx_rwk.png', beast.x, beast.y + 70, { width: 240, height: 220, visible: false }),
  ui.outlined('', '出战神兽', beast.x, 28, 22, ui.colors.gold),
  ui.picture('ImageView_mfz', 'bzjm_mfz.png', 636, 74, { visible: false }),

  ui.frame('', 24, 468, 916, 172),
  ui.pictureButton('Button_xia_qiehuan', 'bzjm_xszh', 110, 552),
  ui.sign('Button_xiangzuofan', 'left', 206, 556, 48),
  ui.sign('Button_xiangyoufan', 'right', 898, 556, 48),
  ui.group('Panel', 0, 0, 1280, 720, [ui.scroll('ScrollView_liebiao', 233, 483, 640, 130)]),

  ui.shade('', 24, 334, 300, 124, [
    ui.stat('Label_zhandouli', '总战力', 20, 96, 116, size=24),
    ui.stat('Label_renshuNO', '上阵人数', 20, 60, 116, size=24, captionName='Label_shangzhenrenshu'),
    ui.caption('Label_tuozhuai', '长按头像，拖到阵位即可上阵', 20, 24, 20),
  ]),

  ui.frame('Panel_03', 950, 20, 306, 620, [
    identity('ImageView_xltx', 'Label_xlname', [
      ['Label_xlleibietext', '类别', ''],
      ['Label_xlpinzhtext', '品质', ''],
      ['Label_xlzhandoulitext', '战力', 'Label_xlzhandouli'],
    ]),
    ui.heading('', '出战武功', 153, 436, 258),
    ui.column(24, 288, 126, [
      skill('ImageView_juejiicon', 'Label_juejiLV', 'Label_juejiname'),
      skill('ImageView_zhudongjinengicon01', 'Label_zhudongjineng01LV', 'Label_zhudongjinenginame01'),
      skill('ImageView_zhudongjinengicon02', 'Label_zhudongjineng02LV', 'Label_zhudongjinenginame02'),
    ]),
  ]),
  ui.hidden(ui.frame('Panel_02', 950, 20, 306, 620, [
    identity('ImageView_tx', 'Label_name', [['Label_pinzhtext', '品质', ''], ['Label_zhandoulitext', '战力', 'LabelBZ_zhandouli']]),
    growth('qichang', '气场', 330, bonuses('qichang')),
    growth('jineng', '技能', 182, ui.paragraph('TextArea_jinengtext', '', 131, 52, 238, 86, 20)),
    growth('zhenfa', '阵法', 34, bonuses('zhenfa')),
  ])),
])
