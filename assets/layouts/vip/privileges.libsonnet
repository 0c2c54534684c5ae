// What each VIP level above 0 allows, as rows of { caption, cells }, from the game's own table.
local lines = [std.split(line, ',') for line in std.split(importstr 'data/vip/vip_info.csv', '\n') if line != ''];
local levels = lines[2:];
local column(name) = [std.parseInt(level[std.find(name, lines[0])[0]]) for level in levels];

local count(caption, name) = { caption: caption, cells: ['' + value for value in column(name)] };
local right(caption, name) = { caption: caption, cells: [if value > 0 then '√' else '—' for value in column(name)] };

local steps = column('vip_exp');
local total(level) = std.foldl(function(sum, step) sum + step, steps[:level], 0);
local short(gold) = if gold >= 10000 then '%g万' % (gold / 10000) else '' + gold;

[
  { caption: '累计充值黄金', cells: [short(total(level)) for level in std.range(1, std.length(levels))] },
  count('普通副本翻牌', 'func_1'),
  count('精英副本翻牌', 'func_2'),
  count('每日购买阅历', 'func_11'),
  right('普通副本扫荡', 'func_3'),
  right('精英副本扫荡', 'func_4'),
  right('跳过战斗', 'func_7'),
  right('购买天梯次数', 'func_12'),
]
