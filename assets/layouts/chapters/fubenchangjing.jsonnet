// A stage: its scenery, on which the screen stands the enemy, and the reward cards that follow the victory.
local ui = import 'layouts/theme.libsonnet';

local item(n) = ui.hidden(ui.group('Item0%dPanel' % n, 0, 0, 190, 90, [
  ui.slot('ItemImageView', 42, 45, 'QualityImageView', 80),
  ui.paragraph('NameTextArea', '', 140, 45, 104, 80, 20, options={ verticalAlign: 'centre' }),
  ui.outlined('CountLabel', '', 76, 19, 20, ui.colors.white, 'right'),
]));

// The back is centred on its position, so that it turns about its middle.
local card(n) = ui.litCard('pai_Panel0' + n, 0, 0, 210, 330, [
  ui.column(10, 220, 100, [item(k) for k in [1, 2, 3]]),
  ui.picture('CoverPanel', 'stage_card_back.png', 105, 165, { z: 1 }, [ui.picture('OpenImageView', 'stage_card_free.png', 0, -100)]),
]);

local drop(name, amount) = ui.hidden([ui.caption(name, ''), ui.text(amount, '', 80, 0, 22, ui.colors.good, 'left')]);

ui.bare([
  ui.picture('BackgroundImageView', '', 0, 0, { anchor: [0, 0] }),
  ui.title('TitleLabel', '', width=620),
  ui.round('BackCityButton', '回城', 1190, 124, 'jade', 96),
  ui.hidden(ui.veil('fanpai_Panel', [
    ui.frame('', 30, 70, 1220, 550, [
      ui.inset('', 30, 30, 230, 490, [
        ui.text('ChapterNameLabel', '', 115, 450, 30, ui.colors.gold),
        ui.divider(115, 420, 200),
        ui.card('', 19, 216, 192, 181),
        ui.picture('InstanceImageView', '', 115, 306),
        ui.text('InstanceNameLabel', '', 115, 188, 26),
        ui.heading('', '通关奖励', 115, 130, 210),
        ui.column(44, 80, 38, [drop('MoneyLabel01', 'ExpLabel'), drop('MoneyLabel02', 'ganwu_Label')]),
      ]),
      ui.heading('', '得胜而归，请翻牌领赏', 730, 496, 520),
    ]),
    ui.row(310, 196, 230, [card(n) for n in [1, 2, 3, 4]]),
    ui.button('fanpai_BackButton', '返回', 760, 134, width=200),
  ])),
  ui.close(),
])
