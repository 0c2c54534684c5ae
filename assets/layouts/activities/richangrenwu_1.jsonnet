local ui = import 'layouts/theme.libsonnet';

// The road of the board's picture winds upwards, five posts to a row.
local posts = std.range(1, 20);
local place(post) =
  local row = std.floor((post - 1) / 5), along = (post - 1) % 5;
  { x: 90 + 125 * (if row % 2 == 0 then along else 4 - along), y: 120 + 128 * row };

local stop(post) = ui.moved(place(post).x, place(post).y, [
  ui.picture('', 'daily_post.png'),
  ui.outlined('', if post == 1 then '起' else '' + post, size=24),
  ui.icon('ImageView_zbk_' + post, 'icon_chest_gold.png', size=92, options={ visible: false }),
]);

local paid(name, text, priceName, look) = ui.button(name, text, look=look, width=150, children=ui.price(priceName, 'gold', -40, 50));

ui.screen('每日任务', [
  ui.paper('', 24, 20, 680, 624, [
    ui.picture('', 'daily_board.jpg', 340, 312),
    [stop(post) for post in posts],
    ui.picture('ImageView_icon_k', 'daily_marker.png', place(1).x, place(1).y, { anchor: [0.5, -0.2] }),
    ui.ribbon('', '完成任务即可前行，途经宝箱则停步开箱', 340, 576, 630, 24),
    ui.text('', '品质越高，奖励越厚，走得越远；放弃任务也算一次', 340, 48, 22, ui.colors.ink),
  ]),
  ui.frame('', 716, 20, 540, 624, [
    ui.heading('', '当前任务', 270, 574),
    ui.inset('', 36, 440, 468, 104, [
      ui.paragraph('Label_renwuneirong', '', 234, 52, 430, 88, 25, options={ align: 'centre', verticalAlign: 'centre' }),
    ]),
    ui.grid(56, 404, 2, 240, 42, [
      ui.stat('Label_renwu_pinzhi', '任务品质', gap=108),
      ui.stat('Label_jiangli_beilv', '奖励倍率', gap=108),
      ui.stat('Label_jiangli_EXP_value', '奖励经验', gap=108, color=ui.colors.good),
      ui.stat('Label_jiangliyinliang', '奖励银两', gap=108, color=ui.colors.good),
      ui.stat('Label_qianjin_bushu', '前进步数', gap=108),
    ]),
    ui.centredRow(270, 216, 160, [
      paid('Button_shuaxinpinz ', '刷新品质', 'Labeljiangli_xiaohao_2hj_Clone', 'jade'),
      paid('Button_kuaisuwanc', '快速完成', 'Labeljiangli_xiaohao_2hj', 'vermilion'),
      ui.button('Button_fangqi', '放弃任务', look='lacquer', width=150),
    ]),
    ui.hidden([
      ui.button('Button_RecvReward', '领取奖励', 270, 232, width=220, height=68),
      ui.button('Button_qianwang', '前往', 430, 320),
    ]),
    ui.divider(270, 164, 460),
    ui.stat('Label_mission_sy_value', '剩余次数', 56, 118, 108, color=ui.colors.gold),
    ui.price('Label_xiaohao_10hj', 'gold', 262, 118),
    ui.button('Button_buy_cishu', '购买次数', 430, 118, 'azure', 150, 52),
    ui.money('Label_have_huangjin', 'gold', 56, 56, 200),
    ui.money('Label_have_yiliang', 'silver', 280, 56, 200),
  ]),
])
