local ui = import 'layouts/theme.libsonnet';

local socket = ui.picture('', 'xzbk.png', options={ opacity: 90 });
local upright(words, x) = ui.text('', std.join('\n', std.stringChars(words)), x, 564, 26, ui.colors.gold);
local row(caption, captionName, name, y) = [
  ui.caption(captionName, caption, 52, y, 24),
  ui.text(name, '', 406, y, color=ui.colors.gold, align='right'),
];

ui.screen('门客武功', backdrop='bg_bamboo.jpg', children=[
  ui.group('Panel', 8, 8, 1264, 640, [
    ui.frame('', 8, 4, 188, 632),
    ui.group('PanelList', 22, 53, 160, 520),
    ui.sign('ButtonUp', 'up', 102, 600, 48),
    ui.sign('ButtonDown', 'down', 102, 30, 48),

    ui.frame('', 202, 490, 1054, 146),
    upright('绝技', 262),
    ui.slot('ImageViewUniqueSklill', 345, 564),
    ui.outlined('LabelUniqueSkillLv ', '', 345, 526, color=ui.colors.white),
    ui.picture('ImageViewUniqueSelect', '', 345, 564),
    ui.text('', '与生俱来\n无需装备', 466, 564, 20, ui.colors.faint),
    upright('招式', 580),
    ui.group('PanelAttackSkills', 608, 509, 226, 110),
    upright('心法', 865),
    ui.group('PanelAutoSkills', 891, 509, 342, 110),

    ui.frame('', 202, 4, 590, 480),
    ui.button('ButtonAttack', '招式', 280, 430, 'lacquer', 116),
    ui.button('ButtonAuto', '心法', 280, 364, 'lacquer', 116),
    ui.highlight('ImageViewSelect', 280, 430, 126, 62),
    ui.grid(407, 411, 3, 134, 142, [socket for i in std.range(1, 9)]),
    ui.group('PanelGrid', 352, 40, 378, 426),
    ui.sign('ButtonLeft', 'left', 322, 269, 48),
    ui.sign('ButtonRight', 'right', 758, 269, 48),
    ui.caption('LabelPage', '', 541, 34, align='centre'),

    ui.frame('', 798, 4, 458, 480, [
      ui.slot('ImageViewSkill', 104, 400),
      ui.text('LabelSkillName', '', 184, 422, 34, ui.colors.gold, 'left'),
      ui.stat('LabelSkillLv', '当前等级', 186, 374, 116, size=24),
      ui.paper('', 32, 188, 394, 144, [
        ui.paragraph('TextAreaSkillDisc', '', 197, 72, 350, 108, 22, ui.colors.ink),
      ]),
      ui.hidden([
        row('所需秘籍', 'LabelNeedBookCaption', 'LabelNeedBook', 138),
        ui.button('ButtonStudy', '学习', 229, 58, width=190),
        row('现有内力', 'LabelGanwuCurrentCaption', 'LabelGanwuCurrnt', 156),
        row('升级所需', 'LabelGanwuFeeCaption', 'LabelGanwuFee', 118),
        ui.button('ButtonUpgrade', '升级', 229, 58, width=190),
        ui.button('ButtonUnload', '卸下', 229, 104, 'jade', 190),
      ]),
    ]),
  ]),
])
