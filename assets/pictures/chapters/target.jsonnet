// The crossed blades over the head of an enemy who waits to be fought.
local svg = import 'pictures/lib/svg.libsonnet';

local blade = svg.turned(42, [
  svg.path('M0-34L5-25V14H-5V-25Z', svg.across(['#ffffff', '#9fb2c0']), svg.stroke('#1a100b', 1)),
  svg.rect(-2.5, 16, 5, 14, '#5c140e', 2),
  svg.rect(-10, 13, 20, 5, '#f0c868', 2),
]);

{
  'sjdt_ywmb.png': svg.picture(76, 76, svg.at(38, 38, svg.shadowed([
    svg.circle(0, 0, 25, svg.radial(['#e2573a', '#8e1c12']), svg.stroke('#f0c868', 2.5)),
    svg.mirrored(blade),
  ]))),
}
