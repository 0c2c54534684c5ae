// The numbers and marks that float over a fight.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local damage = { paint: svg.down([[0.2, '#fff3b0'], [0.5, '#ffab3c'], [0.8, '#f0402a']]), edge: '#3c0a06' };
local healing = { paint: svg.down([[0.2, '#f0ffd8'], [0.5, '#8ce86c'], [0.8, '#2aa650']]), edge: '#082c16' };
// A sign is placed 13 above the middle of its digits, so it is drawn that much below its own.
local sign(d, style) = svg.picture(32, 58, svg.path(d, style.paint, svg.stroke(style.edge, 2.4)));

local burst(reach, paint) = svg.polygon(svg.times(28, function(i)
  local angle = i * 6.2832 / 28, r = reach * (if (i & 1) == 0 then svg.between(3, i, 0.8, 1) else 0.6);
  [70 + r * std.cos(angle), 48 + r * 0.68 * std.sin(angle)]), paint);

{
  'zdjm_dx.png': ornaments.digits(40, 52, damage.paint, damage.edge),
  'zdjm_jx.png': ornaments.digits(40, 52, healing.paint, healing.edge),
  'zdjm_jianhao.png': sign('M3 37H29V47H3Z', damage),
  'zdjm_jiahao.png': sign('M3 38H12V29H20V38H29V46H20V55H12V46H3Z', healing),
  'zdjm_pzk0.png': ornaments.caption('闪避', 46, svg.down(['#ffffff', '#9fe2ff', '#3f97dc']), '#0a2140'),
  // The wide margin on the right is where the sign of the number goes.
  'zdjm_pzk1.png': svg.picture(168, 96, [burst(69, '#5a0e08'), burst(62, svg.radial(['#ffb23c', '#d52a1c'])), draw.lettering(70, 48, '暴击', 36, edge='#4a0a06')]),
  'zdjm_rwyy.png': svg.picture(110, 34, svg.ellipse(55, 17, 55, 17, svg.radial([[0, '#120c08', 0.5], [0.6, '#120c08', 0.35], [1, '#120c08', 0]]))),
}
