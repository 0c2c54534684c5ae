local ui = import 'layouts/theme.libsonnet';

local codeField = ui.group('Panel_sdk', 700, 104, 420, 56, [
  ui.field('TextField_cdk', '', 210, 28, 420, 56, { maxLength: 32, align: 'centre' }),
  ui.paragraph('Label_CDK', '点此输入兑换码', 210, 28, 392, 56, 24, ui.colors.faint, { align: 'centre', verticalAlign: 'centre' }),
]);

ui.screen('武林', backdrop='bg_lake.jpg', children=ui.group('Panel', 0, 0, 1280, 720, [
  ui.frame('', 24, 204, 1232, 440, [
    ui.picture('ImageView_nvpu', '', 298, 220),
    ui.picture('ImageView', '', 910, 368),
    ui.divider(910, 320, 520),
    ui.paragraph('TextArea_miaosu', '', 910, 240, 600, 120, 26, options={ align: 'centre', verticalAlign: 'centre' }),
    codeField,
    ui.pictureButton('Button_huodong', 'wljm_lq', 910, 60),
  ]),
  ui.frame('', 24, 40, 1232, 154),
  ui.group('Panel_huodong', 130, 69, 1024, 96),
  // An arrow points to the cells that it brings in, which is against the way that the strip moves.
  ui.sign('Button_xyf', 'left', 82, 117),
  ui.sign('Button_xzf', 'right', 1200, 117),
]))
