local ui = import 'layouts/theme.libsonnet';

local socket = ui.picture('', 'xzbk.png', options={ opacity: 90 });
// A caption that the screen shows and hides with its value.
local upgradeRow(picture, caption, value, y) = [
  ui.picture(picture, '', 64, y, children=[ui.caption('', caption, size=24)]),
  ui.text(value, '', 430, y, align='right'),
];
local requirement(name, caption, y) = [ui.caption('', caption, 64, y, 24), ui.text(name, '', 460, y, align='right')];

ui.screen('武  功', backdrop='bg_bamboo.jpg', children=[
  ui.tabs([['Button_dao', '招式'], ['Button_neigong', '内功']]),
  ui.picture('ImageView_Zz', 'jnmb_yq.png', 118, 668),

  ui.frame('Panel_01', 24, 20, 700, 624, [
    ui.grid(155, 554, 4, 130, 146, [socket for i in std.range(1, 12)]),
    ui.scroll('ScrollView', 90, 171, 520, 438),
    ui.sign('Button_zuofang', 'left', 52, 408),
    ui.sign('Button_youfang', 'right', 648, 408),

    ui.picture('ImageView_text01', '', 344, 152, children=ui.heading('', '出招顺序')),
    ui.group('PanelRoleSkill', 46, 18, 596, 110),
    [ui.picture('ImageView_jiantou0' + i, 'jnmb_jt.png', 20 + 162 * i, 73) for i in [1, 2, 3]],
  ]),

  ui.frame('', 732, 20, 524, 624, [
    ui.glow(130, 526, 190),
    ui.slot('ImageView_jinengicon', 130, 526, size=124),
    ui.text('Label_jinengname', '', 222, 550, 38, align='left'),
    ui.stat('Label_level', '当前等级', 224, 498, 116, size=24),
    ui.paper('', 36, 274, 452, 168, [
      ui.paragraph('TextArea_effect_text', '', 226, 84, 400, 124, 24, ui.colors.ink),
    ]),
    [ui.stripe(262, y, 452, 40) for y in [232, 144]],

    ui.group('PanelStudy', 0, 0, 524, 270, [
      requirement('LabelBook', '所需秘籍', 232),
      requirement('LabelJingjie', '所需境界', 188),
      requirement('LabelPriorSkill', '前置武功', 144),
      ui.button('ButtonStudy', '领悟', 262, 70, width=200, height=64),
    ]),
    ui.hidden([
      upgradeRow('ImageView_needlevel', '等级上限', 'Label_NeedLevel', 232),
      ui.text('Label_ji', '级', 460, 232, align='right'),
      upgradeRow('ImageView_haveganwu', '现有内力', 'Label_NowGanwu', 188),
      upgradeRow('ImageView_needganwu', '升级所需', 'Label_NeedGanwu', 144),
      ui.button('Button_shengji', '升级', 262, 70, width=200, height=64),
      ui.button('ButtonUnload', '卸下', 262, 188, 'jade', 200, 64),
    ]),
  ]),
])
