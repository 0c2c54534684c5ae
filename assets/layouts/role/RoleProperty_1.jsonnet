// The role screen. The slots, the bag's pieces and the panel that describes a piece are built by the screen.
local colors = import 'colors.libsonnet';
local ui = import 'layouts/theme.libsonnet';

local left(name, text, x, y, color=ui.colors.text, size=24) = ui.text(name, text, x, y, size, color, 'left');
local side(name, children) = ui.group(name, 642, 4, 632, 708, children);

// A row is the name of its caption, the caption, the name of its value and, if that is fixed, the value.
local table(top, color, rows) =
  local height = 38 * std.ceil(std.length(rows) / 2) + 12;
  [
    ui.inset('', 36, top - height, 560, height),
    ui.grid(60, top - 25, 2, 272, 38, [
      [left(row[0], row[1], 0, 0, color), left(row[2], if std.length(row) > 3 then row[3] else '', 116, 0, color)]
      for row in rows
    ]),
  ];
local attribute(stem, caption, value='Label' + stem + 'shu') = ['Label' + stem, caption, value];

local attributes = side('Panelshuxing', [
  ui.heading('', '江湖身份', 316, 664),
  table(638, colors.orange, [
    attribute('jingjie', '境界'),
    attribute('jingjipaiming', '天梯排名') + ['未上榜'],
    attribute('banghui', '帮会', 'Labelgonghuiming') + ['无'],
    attribute('chenghao', '称号', 'Labelchenghaoceng') + ['无'],
    attribute('xiaming', '侠名', 'Labelxiamingceng') + ['无'],
  ]),
  ui.heading('', '基础属性', 316, 476),
  table(450, colors.green, [
    attribute('shengming', '生命'),
    attribute('sudu', '速度'),
    attribute('waigong', '外攻'),
    attribute('neigong', '内攻'),
    attribute('waifang', '外防'),
    attribute('neifang', '内防'),
    attribute('mingzhong', '命中'),
    attribute('shanbi', '闪避', 'Labelshanbivalue'),
    attribute('baoji', '暴击'),
    attribute('renxing', '韧性', 'Labelremxingshu'),
  ]),
  ui.heading('', '特殊属性', 316, 204),
  table(178, colors.cream, [
    attribute('pofang', '破防'),
    attribute('jianshang', '减伤'),
    attribute('fanshang', '反伤'),
    attribute('huixue', '回血'),
    attribute('zengshang', '增伤'),
  ]),
]);

local property = ui.group('PanelProperty', 0, 0, 1280, 720, [
  ui.glow(320, 370, 380),
  ui.pedestal(320, 190, 300),
  ui.icon('ImageViewRole', '', 320, 368, 400, { width: 320 }),
  ui.ribbon('LabelRoelName', '', 320, 604, 280, 26, ui.colors.gold, true),
  ui.outlined('LabelRoelLv', '', 156, 560, 22, ui.colors.gold, 'left'),
  ui.outlined('LabelRoelEquipName', '', 486, 560, 22, ui.colors.gold, 'right'),
  ui.sign('ButtonLeft', 'left', 56, 77, 52),
  ui.sign('ButtonRight', 'right', 588, 77, 52),
  ui.scroll('ScrollView1', 90, 22, 464, 110),
  ui.scroll('ScrollView2', 29, 150, 110, 464),
  ui.scroll('ScrollView3', 502, 150, 110, 464),
  ui.centredRow(320, 170, 100, [
    ui.round('ButtonRoleGenGu', '根骨'),
    ui.round('Button_Skill', '武功'),
    ui.round('Button_Jingjie', '境界'),
  ]),
  ui.picture('', 'role_emblem.png', 956, 300),
  attributes,
]);

local meridians = [
  ['DU', '督脉'],
  ['REN', '任脉'],
  ['CHONG', '冲脉'],
  ['DAI', '带脉'],
  ['YINWEI', '阴维'],
  ['YANGWEI', '阳维'],
  ['YINGQIAO', '阴跷'],
  ['YANGQIAO', '阳跷'],
];
local point(i, meridian) =
  local angle = i * std.atan(1);
  ui.picture(meridian[0] + '_ImageView', 'meridian_point.png', 322 + 216 * std.sin(angle), 358 + 216 * std.cos(angle), {}, [
    ui.outlined('', meridian[1], 0, 12),
    ui.outlined(meridian[0] + 'Num_Label', '', 0, -17, 22, ui.colors.gold),
  ]);

local percent(name, x, y, color) = [ui.text(name, '', x, y, 28, color, 'right'), left('', '%', x + 4, y, color)];
local effect(n, caption, y, color) = [
  ui.caption('', caption, 64, y, 24),
  ui.text('Label_Equipment' + n, '', 270, y, 24, color, 'right'),
  left('', '基础属性提升', 276, y, color),
  percent('BasicpropertiesNum_Label_' + n, 510, y, color),
];

local meridianDetail = side('Paneldumai', [
  ui.heading('', '', 316, 660),
  ui.text('DU_Label', '', 316, 660, 30, ui.colors.gold),
  ui.inset('', 36, 440, 560, 182),
  ui.stat('CurrentLevelNum_Label', '当前等级', 64, 586, 156, size=24),
  ui.stat('Upper_Label', '等级上限', 340, 586, 130, size=24),
  effect(1, '当前效果', 532, ui.colors.text),
  effect(2, '下级效果', 478, ui.colors.good),
  ui.heading('', '运功冲脉', 316, 402),
  ui.inset('', 36, 204, 560, 170),
  ui.caption('', '成功几率', 64, 342, 24),
  percent('SuccessrateNum_Label', 270, 342, ui.colors.good),
  ui.caption('', '消耗银两', 64, 290, 24),
  ui.price('SilverConsumeNum_Label', 'silver', 210, 290),
  ui.caption('', '现有银两', 64, 238, 24),
  ui.price('dangqianyinliang_Label', 'silver', 210, 238),
  ui.caption('', '目标等级', 64, 156, 24),
  ui.sign('Minus_Button', 'minus', 232, 156, 48),
  ui.inset('', 266, 134, 100, 44),
  ui.text('AllStrengthenNum_Label', '', 316, 156, 26),
  ui.sign('Plus_Button', 'plus', 400, 156, 48),
  ui.button('AllStrengthen_Button', '连续强化', 206, 68, 'lacquer', 180),
  ui.button('Strengthen_Button', '强化', 426, 68, width=180),
]);

local suits = side('Panel_whtzxg', [
  ui.heading('', '周天加成', 316, 660),
  ui.inset('', 36, 44, 560, 584),
  ui.column(0, 596, 47, [[
    if suit % 2 == 0 then ui.stripe(316, 0, 540, 44),
    left('Label_Level_' + suit, '八脉均达', 64, 0),
    ui.text('WuhunSetLevelActivation_Label_' + suit, '', 186),
    left('Activated_Label_' + suit, '级激活', 210, 0),
    ui.text('WuhunSetEffect_Label_' + suit, '', 470, 0, align='right', options={ maxWidth: 170 }),
    ui.text('Label_' + suit, '+', 492),
    left('PercentageEffect_Label_' + suit, '', 506, 0),
  ] for suit in std.range(1, 12)]),
]);

local meridianTab = ui.group('PanelJingMai', 0, 0, 1280, 720, [
  ui.picture('', 'role_meditation.png', 322, 358, { scale: 0.78 }),
  std.mapWithIndex(point, meridians),
  ui.picture('ImageView_jmxz', 'meridian_mark.png', 322, 574),
  ui.caption('', '周天等级', 56, 62, 24),
  ui.text('WearLevel_Label', '', 196, 62, 26, ui.colors.gold, 'right'),
  ui.text('', '/', 208, 62, 26),
  left('PremiumPackage_Label', '', 220, 62, size=26),
  ui.button('JingMaiLevelSet_Button', '周天加成', 506, 62, 'jade'),
  meridianDetail,
  ui.hidden(suits),
]);

ui.bare([
  ui.tabs([['ButtonProperty', '属性'], ['ButtonJingMai', '经脉']]),
  ui.frame('', 6, 4, 632, 640),
  ui.frame('', 642, 4, 632, 708),
  ui.picture('ImageView_Zz', 'role_tab_mark.png', 118, 668, { anchor: [0.5, 2.2] }),
  ui.title('', '主角', 490, 682, 290),
  ui.close(),
  property,
  ui.hidden(meridianTab),
], 'bg_mountains.jpg')
