local ui = import 'layouts/theme.libsonnet';
local bench = import 'layouts/workshop/bench.libsonnet';

local inlay = bench.page('Paneldakongxiangqian', '身上装备', 'Panel_bagedaojukuang', '点选要镶嵌的装备', [
  ui.glow(480, 510, 260),
  bench.place('ImageView_itemcase2', 480, 510),
  ui.heading('', '宝石孔', 916, 598, 400),
  ui.group('Paneldakongdaojukuang', 631, 455, 570, 110),
  ui.icon('', 'icon_drill_blue.png', 660, 408, 52),
  ui.stat('Labelyongyoushu', '拥有金刚钻', 696, 408, 124, color=ui.colors.gold),
  ui.button('Buttondakong', '打孔', 1121, 408),
  ui.heading('', '可用宝石', 796, 342, 400),
  ui.inset('', 441, 72, 709, 245),
  ui.group('Panelxiangqiandaojukuang', 453, 82, 685, 225),
  ui.caption('', '点击宝石即可镶嵌，点击孔中宝石即可取下，每次花费 10000 银两', 796, 52, 20, 'centre'),
]);

local yield(label, icon, name) = [
  ui.icon('', icon, 0, 20, 60),
  ui.caption('', name, 0, -22, 20, 'centre'),
  ui.text(label, '0', 0, -48, 24, ui.colors.gold),
];
local irons = [['green', '青纹'], ['blue', '寒潭'], ['purple', '紫霄'], ['orange', '流金'], ['red', '赤霞']];

local split = bench.page('Panel_fenjie', '背包装备', 'Panel_fenjie_baoguoge_1', '一次最多分解十件', [
  ui.heading('', '待分解', 796, 598, 400),
  ui.group('Panel_fenjie_baoguoge_2', 511, 342, 570, 225),
  ui.heading('', '分解所得', 796, 302, 400),
  ui.inset('', 396, 126, 800, 146),
  ui.centredRow(796, 208, 128, [
    yield('Label_huode_xuantie_' + (i + 1), 'icon_ore_%s.png' % irons[i][0], irons[i][1] + '玄铁')
    for i in std.range(0, 4)
  ] + [yield('Label_huode_yinliang', 'icon_ingot_white.png', '银两')]),
  ui.caption('', '镶嵌的宝石会退回背包', 404, 78, 20),
  ui.button('Button_fenjie', '分解', 796, 78, width=200),
]);

local line(caption, label, captionName='') = [ui.stripe(170, 0, 380, 46), ui.stat(label, caption, gap=170, size=26, captionName=captionName)];

local reinforce = bench.page('Panel_jiagu', '身上装备', 'Panel_jiagu_baoguoge', '点选要加固的装备', [
  ui.heading('', '装备加固', 796, 598, 400),
  bench.anvil('ImageView_jiagu_zbk', 570, 410),
  ui.text('Label_jiagu_name', '', 570, 520, 30),
  ui.inset('', 780, 222, 424, 324),
  ui.column(822, 504, 60, [
    line('', 'Label_jiagu_type_number', 'Label_jiagu_type'),
    line('加固境界', 'Label_jiagu_class_nember'),
    line('本境进度', 'Label_jiagu_class_number'),
    line('属性加成', 'Label_equip_jiagu_add_percent'),
    line('消耗玄铁', 'Label_jiagu_need_xuantie_number', 'Label_jiagu_need_item'),
  ]),
  ui.divider(796, 190, 780),
  ui.caption('', '进度圆满即入下一境界；境界越高，对装备品质与主角等级的要求越高', 796, 152, 20, 'centre'),
  ui.button('Button_jiagu_click', '加固', 796, 78, width=200),
]);

ui.screen('百工坊', backdrop='bg_forge.jpg', children=[
  bench.strip([inlay, split, reinforce]),
  ui.tabs([['Buttondakongxiangqian', '镶嵌'], ['Button_biaoti_fenjie', '分解'], ['Button_biaoti_jiagu', '加固']], width=116),
  ui.picture('ImageView_zz', 'ui_divider.png', 106, 668, { width: 96, height: 10, anchor: [0.5, 2.7] }),
])
