// Creating a role: the four jobs on the left, the chosen one in the middle, its description and the name on the right.
local ui = import 'layouts/theme.libsonnet';

local jobs = [
  { id: 1, key: 'lq', widgets: 'Qiang' },
  { id: 2, key: 'yd', widgets: 'Dao' },
  { id: 3, key: 'lj', widgets: 'TieBian' },
  { id: 4, key: 'ys', widgets: 'Jian' },
];
local chosen = 4;

// The screen reads the job from the last digit of the tag, and anchors the two pictures at their lower left corners.
local choice(job) = [
  ui.card(job.key + '_txk', 0, 0, 252, 124, options={ tag: 20 + job.id }, children=[
    ui.icon('', 'xzbk.png', 64, 62, 106),
    ui.picture('RoleIcon_' + job.widgets, '', 14, 12),
    ui.picture('RoleJob_' + job.widgets, '', 124, 28),
  ]),
  ui.highlight(job.key + '_zz', 126, 62, 262, 134, { tag: 120 + job.id, visible: job.id == chosen }),
];

ui.bare(backdrop='rwxz_bg.jpg', children=[
  ui.title('', '初入江湖'),
  ui.frame('', 32, 32, 304, 600),
  ui.group('', 58, 62, 252, 540, ui.column(0, 414, 138, [choice(job) for job in jobs])),

  ui.pedestal(600, 116, 360),
  ui.picture('modle', 'full_hero_fan.png', 600, 350),

  ui.frame('', 856, 32, 392, 600),
  ui.picture('job_desc', 'job_desc_' + chosen + '.png', 1052, 426),
  ui.heading('', '留下名号', 1052, 222, 280),
  ui.field('RoleNameTextField', '最多八个字', 1052, 166, 320),
  ui.button('rwxz_jryx', '进入游戏', 1052, 92, width=240, height=64),
  ui.round('Button_Clone', '随', 1230, 166, size=48),
])
