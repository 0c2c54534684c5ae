// The roster of partners.
local parts = import 'layouts/partners/parts.libsonnet';
local ui = import 'layouts/theme.libsonnet';

local attributes = [
  ['xl_hp', '生命'],
  ['xl_outattack', '外攻'],
  ['xl_inattack', '内攻'],
  ['xl_sudu', '身法'],
  ['xl_outdef', '外防'],
  ['xl_indef', '内防'],
  ['xl_mingzhong', '命中'],
  ['xl_evade', '躲闪'],
  ['xl_crit', '暴击'],
  ['xl_renxing', '韧性'],
  ['xl_pengjia', '破甲'],
  ['xl_xiejing', '固体'],
  ['xl_antihurt', '反伤'],
  ['xl_ziliao', '回血'],
  ['xl_huayuan', '暗劲'],
];

local tab = parts.tab;
local tabMark = parts.tabMark;
local hidden = { visible: false };

ui.screen('门 客', backdrop='bg_bamboo.jpg', children=[
  ui.frame('xl_xllb', 24, 20, 234, 624),
  ui.group('xl', 0, 24, 258, 620, [
    // They are named after the way in which the cells move.
    ui.sign('xl_xxf', 'up', 141, 592, 42),
    ui.sign('xl_xsf', 'down', 141, 26, 42),
  ]),

  ui.group('Panel01', 0, 0, 1280, 720, [
    ui.frame('', 268, 20, 440, 624),
    ui.picture('', 'xlsx_bj.jpg', 488, 371),
    ui.pedestal(488, 190, 300),
    ui.picture('xlsx_qsx', '', 488, 315),
    ui.with(ui.ribbon('', '', 488, 584, 300, 28), { z: 20 }),
    ui.outlined('', '战力', 442, 584, 26, ui.colors.gold, options={ z: 20 }),
    ui.outlined('xl_fight_power', '', 480, 584, 32, ui.colors.orange, 'left', { z: 20 }),
    ui.picture('xlsx_qsxcz', 'xlsx_ycz.png', 358, 520, { rotation: -14, z: 20 }),
    ui.button('Button_DelPartner', '丢弃门客', 488, 72, 'lacquer', 180),
    ui.button('xlsx_zm', '招募', 630, 72, 'jade', 110),

    ui.frame('', 718, 20, 538, 624, [
      ui.heading('', '门客资料', 269, 578),
      ui.inset('', 28, 414, 482, 136),
      ui.grid(52, 522, 2, 226, 40, [
        ui.stat('xl_lv', '等级', gap=66, size=24),
        ui.stat('xl_job_id', '职业', gap=66, size=24),
        ui.stat('xl_quality', '品质', gap=66, size=24),
        ui.stat('xl_quality_num', '资质', gap=66, size=24),
        ui.stat('xl_duanwei', '段位', gap=66, size=24, color=ui.colors.gold),
        ui.stat('xl_jingjie', '境界', gap=66, size=24, color=ui.colors.blue),
      ]),
      ui.heading('', '战斗属性', 269, 378),
      [ui.stripe(269, y, 482, 44) for y in [324, 232, 140]],
      ui.grid(48, 324, 3, 158, 46, [ui.stat(pair[0], pair[1], gap=56) for pair in attributes]),
      ui.divider(269, 102, 470),
      ui.centredRow(269, 56, 160, [
        ui.button('xlsx_tszz', '提升资质', look='jade', width=152),
        ui.button('xlsx_tsdw', '提升段位', width=152),
        ui.button('xlsx_jxxp', '九星星盘', look='azure', width=152),
      ]),
    ]),
  ]),

  // Pages that no tab opens: treasures, and skills, which have a screen of their own.
  ui.group('Panel02', 0, 0, 1280, 720, options=hidden),
  ui.group('Panel03', 0, 0, 1280, 720, options=hidden, children=[
    tabMark('xljn_zdjn_zz', 1000),
    tab('xljn_zdjn', '主动', 1000),
    tabMark('xljn_bdjn_zz', 1124, hidden),
    tab('xljn_bdjn', '被动', 1124),
  ]),

  tabMark('xl_xlsx_zz', 108),
  tab('xl_xlsx', '属性', 108),
  tabMark('xl_xljn_zz', 232, hidden),
  tab('xl_xljn', '技能', 232),
  tabMark('xl_xlbw_zz', 356, hidden),
])
