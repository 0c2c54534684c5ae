// Dimmed rooms for screens to lie on.
local s = import 'pictures/lib/scenery.libsonnet';

local dim = 0.35;

{
  'bg_hall.jpg': s.backdrop('indoors', 2, [
    s.room(),
    s.carpet(640, 470),
    s.foldingScreen(640, 450, 1.15),
    s.hangingScroll(335, 130, words='剑气凌云'),
    s.hangingScroll(945, 130, words='侠心照月'),
    s.table(150, 540, 1.2),
    s.cauldron(1130, 560, 1.2),
    [s.lantern(x, 78, 2) for x in [128, 1152]],
  ], dim),
  'bg_forge.jpg': s.backdrop('indoors', 7, [
    s.room(floor='paved', pillars='#5a3a26', wall='#9a8468'),
    s.furnace(640, 460, 1.4),
    s.weaponRack(390, 460, 1.15),
    s.shelf(900, 455),
    s.anvil(250, 600, 1.3),
    s.jars(1130, 580, 1.3),
    s.fireflies(150, 520, '#ff8a30'),
  ], dim),
}
