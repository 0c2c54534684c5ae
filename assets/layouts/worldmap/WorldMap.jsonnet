// The world map. A town's button is tagged 100 + its id and is also where the marker "zz" goes.
local ui = import 'layouts/theme.libsonnet';

local town(place) = [
  // What shows of a town that is not open yet.
  ui.ribbon('', place.name, place.x, place.y, 124, 20, ui.colors.caption),
  ui.button(place.button, place.name, place.x, place.y, 'jade', 132, 48, { tag: 100 + place.id }),
];

ui.screen('天下舆图', backdrop='worldmap.jpg', children=[
  [town(place) for place in import 'pictures/towns/places.libsonnet'],
  ui.picture('zz', 'worldmap_here.png'),
  ui.pictureButton('Battle', 'worldmap_battle', 1170, 106),
])
