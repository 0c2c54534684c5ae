// Every piece of the theme on one screen, to look at and to copy from.
local ui = import 'layouts/theme.libsonnet';

local items = ['sword_white', 'herb_green', 'book_blue', 'robe_purple', 'gourd_orange', 'flame_red', 'chest_gold'];

ui.screen('百宝图鉴', [
  ui.tabs([['TabItems', '道具'], ['TabSkills', '武功']]),
  ui.money('LabelGold', 'gold', 870, 678, 150, '1280'),
  ui.money('LabelSilver', 'silver', 1030, 678, 150, '36万'),
  ui.frame('', 24, 20, 780, 624, [
    ui.inset('', 28, 452, 724, 136, [
      ui.centredRow(362, 68, 100, std.mapWithIndex(function(i, item) ui.slot('', size=92, picture='icon_' + item + '.png', frame='zbk0' + (i + 1) + '.png'), items)),
      ui.highlight('', 262, 68, 106, 106),
    ]),
    ui.centredRow(390, 406, 146, [ui.button('', look[1], look=look[0], width=138) for look in [['vermilion', '确定'], ['jade', '取消'], ['azure', '前往'], ['amber', '充值'], ['lacquer', '返回']]]),
    ui.row(72, 328, 80, [ui.round('', '战', look='vermilion'), ui.round('', '扫荡', look='jade'), ui.round('', '囊')]),
    ui.row(310, 328, 54, [ui.sign('', sign) for sign in ['minus', 'plus', 'left', 'right', 'up', 'down']]),
    ui.button('', '已领取', 684, 328, width=130, height=46, options={ enabled: false }),
    ui.divider(390, 276, 700),
    ui.field('', '请输入名号', 190, 234, 300),
    ui.check('', '跳过战斗', 390, 234, { selected: true }),
    ui.check('', '不再提示', 570, 234),
    ui.column(190, 176, 36, [ui.bar('', look=bar[0], percent=bar[1]) for bar in [['jade', 80], ['vermilion', 55], ['azure', 30], ['amber', 100]]]),
    ui.card('', 366, 44, 184, 146, [ui.icon('', 'icon_pill_green.png', 92, 94, 84), ui.price('', 'coins', 40, 32, '250')]),
    ui.litCard('', 562, 44, 184, 146, [ui.icon('', 'icon_wine_orange.png', 92, 94, 84), ui.ribbon('', '限时', 92, 32, 140, red=true)]),
  ]),
  ui.frame('', 816, 20, 440, 624, [
    ui.heading('', '青锋剑', 220, 576),
    ui.glow(220, 470, 240),
    ui.pedestal(220, 410, 240),
    ui.icon('', 'icon_sword_blue.png', 220, 476, 120),
    [ui.stripe(220, y, 380) for y in [338, 270]],
    ui.column(110, 338, 34, [ui.stat('', '类型', gap=130, value='武器'), ui.stat('', '外攻', gap=130, value='+128', color=ui.colors.good), [ui.caption('', '战力'), ui.digits('', '3862', 130, align='left')]]),
    ui.paper('', 30, 116, 380, 124, [ui.paragraph('', '剑长三尺，色如秋水。相传为山中老铁匠封炉之作，出鞘时隐有清鸣。', 190, 62, 336, 90, color=ui.colors.ink)]),
    ui.shade('', 44, 44, 170, 52, [ui.outlined('', '云中客', 85, 26)]),
    ui.button('', '装备', 316, 68),
  ]),
])
