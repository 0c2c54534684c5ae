// The bag. The screen builds the grid and the sale list in "Panel", and shows one of the four panels on the right.
local colors = import 'colors.libsonnet';
local ui = import 'layouts/theme.libsonnet';

local side(name, children) = ui.group(name, 642, 8, 632, 636, children);
local left(name, text, x, y, color, size=26) = ui.text(name, text, x, y, size, color, 'left');
local fact(name, caption, x, y) = ui.stat(name, caption, x, y, 72, size=24);

local head(name, icon, frame) = [
  ui.heading('', '', 316, 580, 520),
  ui.text(name, '', 316, 580, 30),
  ui.glow(124, 470, 210),
  ui.slot(icon, 124, 470, frame, 124),
];
local price(name) = [left(name + 'Caption', '卖价', 56, 66, colors.peach), ui.price(name, 'silver', 116, 66, options={ color: colors.peach })];

local itemDetail = side('PanelItemDetail', [
  head('LableItemName', 'ImageItem', 'ImageItemQuality'),
  fact('LabelItemType', '类别', 230, 496),
  fact('LabelItemLv', '等级', 230, 446),
  ui.divider(316, 382, 540),
  left('LableItemXiaoguo', '效果', 56, 346, colors.green),
  ui.inset('', 44, 120, 544, 196),
  ui.paragraph('TextAreaItemXiaoguoDetail', '', 316, 218, 500, 160, 26, colors.green),
  price('LableItemPrice'),
  ui.button('ButtonBatUse', '批量使用', 348, 66, 'jade'),
  ui.button('ButtonUseOne', '使用', 512, 66, width=140),
]);

// A row that the screen leaves as it is, with three blank pairs of a caption and a value.
local fixedRow(stem, name, caption, text, y, color) = [
  left(name + 'Caption', caption, 64, y, color, 24),
  left(name, text, 204, y, color, 24),
  ui.row(204, y, 126, [[left(stem + 'Caption' + n, '', 0, 0, color, 24), left(stem + n, '', 56, 0, color, 24)] for n in [1, 2, 3]]),
];

local equipDetail = side('PanelEquipDetail', [
  head('LabelEquipName', 'ImageViewEquip', 'ImageViewEquipQuality'),
  fact('LabelEquipType', '类别', 220, 514),
  fact('LabelLimitProfession', '职业', 416, 514),
  fact('LabelEquipLv', '等级', 220, 470),
  fact('LabelEquipSet', '套装', 416, 470),
  left('LabelEquiqWarPowerCaption', '战力', 220, 426, colors.red, 24),
  left('LabelEquiqWarPower', '', 292, 426, colors.red, 28),
  ui.inset('', 44, 310, 544, 86),
  left('LabelEquipBaseProperty', '基础属性', 64, 371, colors.green, 24),
  left('LabelEquipBaseCaption1', '', 204, 371, colors.green, 24),
  ui.text('LabelEquipBase1', '', 330, 371, 24, colors.green),
  left('LabelEquipBaseCaption2', '经脉', 204, 335, colors.green, 24),
  left('LabelEquipBase2', '穿戴后生效', 294, 335, colors.green, 24),
  left('LabelEquipBaseCaption3', '淬炼', 450, 335, colors.green, 24),
  left('LabelEquipBase3', '', 510, 335, colors.green, 24),
  ui.inset('', 44, 222, 544, 82),
  fixedRow('LabelEquipName', 'LabelEquipNameProperty', '前缀属性', '天成之质，穿戴后生效', 280, colors.yellow),
  fixedRow('LabelEquipBaiLian', 'LabelEquipBaiLian', '百炼属性', '已计入战力', 246, colors.cream),
  ui.inset('', 44, 98, 544, 118),
  left('LabelEquipMosaicCaption', '镶嵌属性', 64, 192, colors.mint, 24),
  ui.column(0, 192, 35, [[
    ui.picture('ImageViewEquipMosaic' + hole, 'zbtp_wdk.png', 216),
    left('LabelEquipMosaicCaption' + hole, '', 240, 0, colors.mint, 24),
    left('LabelEquipMosaicCaption' + hole + '_2', '', 420, 0, colors.mint, 24),
  ] for hole in [1, 2, 3]]),
  price('LabelEquipPrice'),
]);

local sale = side('PanelSale', [
  ui.inset('', 14, 116, 604, 480),
  left('LabelTotalCaption', '总价', 56, 66, colors.peach),
  ui.price('LabelTotalPrice', 'silver', 116, 66, options={ color: colors.peach }),
  ui.button('ButtonCancel', '取消', 358, 66, 'jade', 140),
  ui.button('ButtonSaleAll', '出售', 512, 66, width=140),
]);

local hint = side('PanelHint', [
  ui.glow(316, 380, 380),
  ui.pedestal(316, 300),
  ui.icon('', 'icon_pouch_gold.png', 316, 372, 150),
  ui.caption('', '点选左侧物品，查看详情', 316, 190, 26, 'centre'),
]);

ui.bare([
  ui.frame('', 6, 8, 632, 704),
  ui.frame('', 642, 8, 632, 636),
  ui.title('', '背包', 930),
  ui.close(),
  ui.centredRow(322, 54, 44, [ui.icon('ImageViewPage' + page, 'bag_dot.png', size=40) for page in std.range(1, 5)]),
  ui.icon('SeletedDotImageView', 'bag_dot_lit.png', 234, 54, 40),
  ui.button('ButtonAdapt', '整理', 124, 54, 'jade', 140, 52),
  ui.button('ButtonSale', '出售', 520, 54, 'amber', 140, 52),
  hint,
  ui.hidden([itemDetail, equipDetail, sale]),
  ui.group('Panel', -12, 0, 1280, 720, [ui.hidden(ui.scroll('ScrollView', 41, 96, 586, 586))]),
], 'bg_hall.jpg')
