// The buttons, tabs and check box of layouts/theme.libsonnet, and the close button of every screen.
local ornaments = import 'pictures/lib/ornaments.libsonnet';
local palette = import 'pictures/lib/palette.libsonnet';
local svg = import 'pictures/lib/svg.libsonnet';

local draw = ornaments.draw;
local sign(d) = [svg.line(d, '#24140a', 13), svg.line(d, palette.cream, 8)];

local tab(material, edge) = svg.picture(140, 52, [
  svg.path('M2 51V20q0-7 7-8q1-10 12-10H119q11 0 12 10q7 1 7 8V51Z', draw.enamel(material), svg.stroke(edge, 2)),
  svg.line('M7 48V22q0-5 6-6q1-9 10-9H117q9 0 10 9q6 1 6 6V48', edge, 0.8, svg.opacity(0.4)),
]);

local signs = {
  plus: 'M-17 0H17M0-17V17',
  minus: 'M-17 0H17',
  left: 'M7-18L-11 0L7 18',
  right: 'M-7-18L11 0L-7 18',
  up: 'M-18 7L0-11L18 7',
  down: 'M-18-7L0 11L18-7',
};

std.foldl(
  function(files, more) files + more,
  [ornaments.button('ui_button_' + name, material=palette[name]) for name in ['vermilion', 'jade', 'lacquer', 'azure', 'amber']]
  + [ornaments.round('ui_round_' + name, null, 84, palette[name]) for name in ['vermilion', 'jade', 'lacquer', 'azure', 'amber']]
  + [ornaments.round('ui_' + name, sign(signs[name]), 56, palette.jade) for name in std.objectFields(signs)]
  + [ornaments.medallion('gb', sign('M-14-14L14 14M14-14L-14 14'), size=72, material=palette.vermilion)],
  {
    'ui_button_off.png': svg.picture(160, 56, draw.plate(160, 56, palette.slate)),
    'ui_tab.png': tab(palette.lacquer, '#93733c'),
    'ui_tab_p.png': tab(palette.vermilion, palette.gold.light),
    'ui_check.png': svg.picture(40, 40, svg.rect(4, 4, 32, 32, '#120c0a', 5, svg.stroke(palette.gold.base, 2))),
    'ui_check_mark.png': svg.picture(40, 40, svg.path('M7 20l5-4l6 8Q26 9 38 2Q28 15 19 34Z', draw.enamel(palette.tints.green), svg.stroke('#0e2a1a', 1.2))),
  }
)
