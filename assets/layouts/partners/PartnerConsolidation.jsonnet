// A partner's cultivation: three panels side by side on a strip that slides.
local parts = import 'layouts/partners/parts.libsonnet';
local ui = import 'layouts/theme.libsonnet';

local colors = ui.colors;

local talent = [
  ui.frame('', 24, 20, 600, 624, [
    ui.picture('', 'tszz_lotus.png', 300, 404),
    parts.portrait('IconImage01', 'PartnerNameInPanel01', 300, 414, 130),
    ui.inset('', 40, 40, 520, 146),
    ui.stat('TalentGradeLabel', '资质品阶', 84, 150, 106, color=colors.gold, size=24),
    ui.stat('TalentStageLabel', '当前火候', 330, 150, 106, color=colors.gold, size=24),
    ui.caption('', '总资质', 84, 86, 24),
    ui.bar('TotalTalentLoadingBar', 346, 86, 350, 28, 'amber', textName='TotallTalentLabel'),
  ]),
  ui.frame('', 634, 20, 622, 624, [
    ui.heading('', '提升资质', 311, 578),
    ui.inset('', 36, 372, 550, 176),
    ui.caption('', '本重进度', 66, 508, 24),
    ui.bar('StageTalentLoadingBar', 376, 508, 360, 28, textName='StageTalentLabel'),
    ui.stat('AllPropertiesProbabilityLabel', '生命、攻击、防御加成', 66, 458, 270, color=colors.good, size=24),
    ui.stat('PartnerSurpassProbabilityLabel', '本次突破', 66, 410, 270, '--', colors.orange, 24),

    ui.heading('', '所需丹药', 311, 330),
    ui.inset('', 36, 140, 550, 160),
    ui.slot('ItemImageView', 150, 220, 'ItemQualityImageView', 120),
    ui.text('ItemNameLabel', '', 250, 262, 28, colors.gold, 'left'),
    ui.stat('ItemRequiredCountLabel', '每次消耗', 250, 216, 116, size=24),
    ui.stat('ItemCountLabel', '背包现有', 250, 178, 116, size=24),

    ui.button('ts_Button', '提升一次', 196, 78, width=200, height=62),
    ui.button('plts_Button', '提升十次', 426, 78, 'jade', 200, 62),
    ui.button('gm_Button', '购买', 510, 220, 'lacquer', 110),
  ]),
];

// A row that is tapped as a whole, with its tick at the left.
local tickRow(name, tick, width, height, children) = ui.card(name, 0, 0, width, height, [
  ui.picture('', 'ui_check.png', 36, height / 2),
  ui.picture(tick, 'ui_check_mark.png', 36, height / 2),
  children,
]);

local score(stem, caption) = tickRow(stem + '_bg', stem + '_select', 324, 70, [
  ui.text('', caption, 76, 35, 26, align='left'),
  ui.text(stem, '', 296, 35, 28, align='right'),
]);

local training(number, caption, money, fee) = tickRow('danwei_checkbox' + number, 'danwei_select' + number, 346, 70, [
  ui.text('', caption, 70, 35, 24, align='left'),
  ui.price(fee, money, 200, 35),
]);

local innerForce = 'icon_taiji_blue.png';
// The screen stretches the bar by this much.
local barStretch = 2.14;

local dan = [
  ui.frame('', 24, 20, 430, 624, [
    ui.glow(215, 520, 260),
    parts.portrait('danwei_partner_icon', 'PartnerNameInPanel02', 215, 524),
    ui.outlined('danwei_starlevel', '', 215, 374, 40, colors.gold),
    ui.picture('', 'ui_bar.png', 215, 318, { width: 348, height: 28, slice: 7 }),
    ui.loadingBar('LoadingBar_progress', 'ui_bar_amber.png', { x: 215, y: 318, width: 342 / barStretch, height: 22 }),
    ui.outlined('danwei_score', '', 215, 318, 22, colors.white),
    ui.inset('', 28, 36, 374, 240),
    ui.heading('', '当前段位加成', 215, 238, 300),
    ui.text('danwei_star_add', '', 215, 188, 22, options={ maxWidth: 354 }),
    ui.heading('', '下一段位加成', 215, 128, 300),
    ui.text('danwei_next_star_add', '', 215, 78, 22, colors.good, options={ maxWidth: 354 }),
  ]),
  ui.frame('', 464, 20, 380, 624, [
    ui.heading('', '培养项目', 190, 578, 280),
    ui.column(28, 472, 82, [
      score('danwei_mingzhong', '命中'),
      score('danwei_evad', '躲闪'),
      score('danwei_speed', '身法'),
      score('danwei_crit', '暴击'),
      score('danwei_renxing', '韧性'),
    ]),
    ui.divider(190, 118, 320),
    ui.caption('', '段位评分', 52, 74, 26),
    ui.text('danwei_result1', '', 328, 74, 30, colors.gold, 'right'),
  ]),
  ui.frame('', 854, 20, 402, 624, [
    ui.heading('', '培养方式', 201, 578, 280),
    ui.column(28, 472, 82, [
      training(1, '内力培养', innerForce, 'danwei_ganwu_fee'),
      training(2, '黄金培养', 'gold', 'danwei_gold_fee'),
      training(3, '名师指点', 'gold', 'danwei_gold _adv_fee'),
    ]),
    ui.group('danwei_checkbox4', 28, 240, 346, 56, [
      ui.picture('', 'ui_check.png', 36, 28),
      ui.picture('danwei_select4', 'ui_check_mark.png', 36, 28),
      ui.caption('', '评分下降时自动取消', 70, 28),
    ]),
    ui.caption('', '现有内力', 52, 200),
    ui.money('danwei_dangqianneili', innerForce, 160, 200, 196),
    ui.caption('', '现有黄金', 52, 152),
    ui.money('danwei_dangqianhuangjin', 'gold', 160, 152, 196),
    ui.button('danwei_button', '培养', 201, 74, width=200, height=62),
    ui.hidden([
      ui.button('danwei_button_save', '保存', 116, 74, 'jade', 160, 62),
      ui.button('danwei_button_cancel', '取消', 286, 74, 'lacquer', 160, 62),
    ]),
  ]),
];

local track(stem, selection, tag, caption, raises) = ui.card(stem + '_Panel', 0, 0, 224, 92, options={ tag: tag }, children=[
  ui.highlight(selection, 112, 46, 230, 98),
  ui.icon('', 'jxxp_' + stem + '.png', 46, 46, 76),
  ui.text('', caption, 90, 62, 24, align='left'),
  ui.caption('', raises, 90, 29, 19),
  ui.text(stem + '_Label', '', 194, 60, 32, colors.gold),
]);

local raised(stem, caption) = [
  ui.stat(stem + 'Lable', caption, gap=110),
  ui.text(stem + 'ProbabilityLable', '', 288, 0, 22, colors.good, 'right'),
];

local chart = { x: 594, y: 372, radius: 186 };
local star(number) =
  local angle = (number - 1) * 2 * 3.14159 / 9;
  ui.picture(
    'star' + number,
    '',
    chart.x + chart.radius * std.sin(angle),
    chart.y + chart.radius * std.cos(angle),
    { tag: 200 + number, width: 84, height: 84, z: 2 },
    ui.picture('ImageView_Clone', 'jxxp_h' + ['y', 'er', 's', 'si', 'w', 'l', 'q', 'b', 'j'][number - 1] + '.png')
  );

local astrolabe = [
  ui.frame('', 24, 20, 276, 624, [
    parts.portrait('IconPanel03', 'PartnerNameInPanel03', 138, 540, 100),
    ui.column(26, 322, 104, [
      track('mhx', 'jxxp_zzs', 231, '猛虎星', '暴击 命中'),
      track('xnx', 'jxxp_zzy', 232, '血牛星', '身法'),
      track('hxx', 'jxxp_zzz', 233, '豪熊星', '韧性 躲闪'),
    ]),
    ui.stat('AstroNum', '已点亮', 62, 70, 86, color=colors.gold, size=24),
  ]),

  ui.picture('', 'jxxp_bj.png', chart.x, 332),
  ui.picture('atroImage', 'jxxp_mhx.png', chart.x, chart.y),
  [star(number) for number in std.range(1, 9)],
  ui.round('bmx_Button_Panel03', '本命', chart.x, 110, 'amber', 84),
  ui.outlined('bmx_Lable_Panel03', '尚未激活', chart.x, 50, 22),
  ui.picture('star_zz', 'jxxp_xzp.png', chart.x, chart.y, { z: 3 }, ui.picture('ImageView', 'jxxp_jt.png', 0, 68)),

  ui.frame('', 888, 20, 368, 624, [
    ui.heading('', '', 184, 578, 300),
    ui.text('AstrolabeNameLable', '', 190, 578, 26, colors.gold, 'right'),
    ui.text('AstrolabeGradeLable', '', 200, 578, 22, align='left'),
    ui.column(40, 528, 36, [
      ui.stat('CurrentResultLable', '当前加成', gap=110, color=colors.good),
      ui.stat('RefineResultLable', '洗练范围', gap=110, color=colors.blue, size=22),
      ui.stat('StrengthProbilityLable', '成功几率', gap=110),
      ui.stat('Ganwu_ConsumptionLable', '消耗内力', gap=110, color=colors.orange),
      ui.stat('label_jxxp_dangqianneili', '现有内力', gap=110, color=colors.gold),
    ]),
    ui.inset('', 24, 160, 320, 194),
    ui.column(40, 329, 36, [
      raised('OutAtk', '暴击'),
      raised('InAtk', '命中'),
      raised('Hp', '身法'),
      raised('OutDef', '韧性'),
      raised('InDef', '躲闪'),
    ]),
    ui.button('qh_Panel03', '强化', 106, 118, width=148),
    ui.button('xl_Panel03', '洗练', 262, 118, 'jade', 148),
    ui.button('cz_Panel03', '重置星盘', 184, 56, 'lacquer', 170, 48),
  ]),
];

local resetQuestion = ui.veil('ResetUIImageView', options={ z: 20, visible: false }, children=ui.window('', '重置星盘', 380, 220, 520, 280, [
  ui.paragraph('', '重置后，所有星辰都将熄灭，\n已消耗的内力不会返还。', 260, 166, 420, 100, 24, options={ align: 'centre', verticalAlign: 'centre' }),
  ui.button('ResetUIConfirmButton', '确定', 156, 64),
  ui.button('ResetUICanelButton', '取消', 364, 64, 'lacquer'),
]));

ui.screen('门客培养', backdrop='bg_night.jpg', children=[
  ui.group('PanelMain', 0, 0, 3 * 1280, 720, [
    ui.group('Panel01', 0, 0, 1280, 720, talent),
    ui.group('Panel02', 1280, 0, 1280, 720, dan),
    ui.group('Panel03', 2560, 0, 1280, 720, astrolabe),
  ]),
  parts.tabMark('zz', 108),
  parts.tab('tszz_tszz', '资质', 108, { tag: 102 }),
  parts.tab('tsdw_tsdw', '段位', 232, { tag: 103 }),
  parts.tab('jxxp_jxxp', '星盘', 356, { tag: 100 }),
  resetQuestion,
])
