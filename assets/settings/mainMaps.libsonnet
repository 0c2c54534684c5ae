// What moves on the hub's maps, in design units. The hub decides which of a map's three ornaments it uses, and how.
local ornament(model, x, y, z=1) = { model: model, x: x, y: y, z: z };
local none = ornament('', 0, 0, 0);

// On a cloudy map only the places count: they are those of the two clouds.
local cloud(x, y) = ornament('', x, y);

local numbered(n, it) = { ['model' + n]: it.model, ['posX' + n]: it.x, ['posY' + n]: it.y, ['zorder' + n]: it.z };
local map(first=none, second=none, third=none) = numbered('01', first) + numbered('02', second) + numbered('03', third);

local cloudy = map(cloud(0, 0), cloud(700, -60));

{
  // Entry i is map i + 1.
  mapAnimations: [
    map(ornament('deco_smoke', 980, 430), ornament('deco_butterflies', 300, 260)),
    map(),
    map(ornament('deco_butterflies', 860, 280)),
    map(ornament('qizhi6', 350, 296), ornament('qizhi6', 920, 296), ornament('luhuo', 740, 296)),
    map(ornament('deco_birds', 700, 500), ornament('deco_birds', 660, 520), ornament('deco_lantern', 1000, 400)),
    map(),
    cloudy,
    cloudy,
    cloudy,
    map(ornament('qizhi6', 240, 300), ornament('luhuo', 1020, 300)),
  ],
}
