// Asks how many of an item to use. The bag places "PanelBatchTips" in window coordinates, so the root fills the window.
local ui = import 'layouts/theme.libsonnet';

ui.bare([
  ui.window('PanelBatchTips', '批量使用', 725, 142, 480, 400, [
    ui.inset('', 32, 204, 416, 142),
    ui.slot('ImageViewCellItem', 106, 275, 'ImageViewCellItemQuality'),
    ui.caption('LabelTipItemNameCaption', '道具名称', 184, 300),
    ui.text('LabelTipItemName', '', 184, 256, 28, align='left', options={ maxWidth: 250 }),
    ui.caption('LabelTipItemCount', '使用数量', 48, 152, 24),
    ui.sign('ButtonDialogMinus', 'minus', 204, 152),
    ui.inset('', 240, 130, 132, 44),
    ui.text('LabelDialogValue', '1', 306, 152, 28),
    ui.sign('ButtonDialogAdd', 'plus', 408, 152),
    ui.button('ButtonDialogCancel', '取消', 140, 62, 'jade'),
    ui.button('ButtonDialogOk', '使用', 340, 62),
  ]),
])
