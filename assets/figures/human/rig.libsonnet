// The human rig: dresses one skeleton in a costume and gives the model's files.
local clothes = import 'figures/human/clothes.libsonnet';
local face = import 'figures/human/face.libsonnet';
local hair = import 'figures/human/hair.libsonnet';
local movements = import 'figures/human/movements.libsonnet';
local weapons = import 'figures/human/weapons.libsonnet';
local ink = import 'figures/lib/ink.libsonnet';
local model = import 'figures/lib/model.libsonnet';
local bone = model.bone, part = model.part;

// Every choice of a costume. The names are those of the tables in the files imported above.
local man = {
  height: 1,
  girth: 1,
  headSize: 1,
  skin: '#fbd9b8',
  jaw: 'fine',
  eyes: 'keen',
  iris: '#7a4a2c',
  brows: 'sword',
  mouth: 'calm',
  beard: 'none',
  marks: [],
  mask: null,
  hairColour: '#2c2634',
  fringe: 'swept',
  knot: 'none',
  tail: null,
  hat: 'none',
  hatColour: self.sash,
  robe: '#e8eef0',
  inner: ink.paper,
  trim: '#3a6f96',
  sash: self.trim,
  over: self.trim,
  trousers: '#4a4452',
  boots: '#38303a',
  cape: null,
  hem: 'knee',
  sleeves: 'fitted',
  bareChest: false,
  motif: 'plain',
  gear: [],
  weapon: 'none',
  glow: '#bfe6ff',
  // Greets where a fighter attacks.
  peaceful: false,
};

// The streak that a strike leaves in the air.
local trails = {
  blade(glow): ink.flat('M-6,-128C-62,-128 -100,-84 -80,-24C-80,-72 -56,-112 -6,-128Z', glow, 0.7) + ink.flat('M-20,-126C-66,-120 -97,-82 -80,-24C-87,-76 -62,-112 -20,-126Z', '#fff'),
  pole(glow): ink.flat('M-154,-56L-90,-70L-112,-58L-70,-56L-112,-53L-90,-42Z', glow, 0.8) + ink.flat('M-154,-56L-104,-59V-53Z', '#fff'),
  charm(glow): ink.halo(-84, -76, 26, glow) + ink.line('M-62,-98C-100,-104 -110,-60 -80,-58C-66,-60 -70,-82 -86,-78', '#fff', 2),
  bow(glow): ink.flat('M-128,-76L-50,-80V-72Z', glow, 0.6) + ink.band('M-120,-76H-84', ink.wood, 1) + ink.shape('M-130,-76L-120,-79V-73ZM-88,-76l5,-3h5l-4,3l4,3h-5Z', ink.steel),
  fist(glow): ink.halo(-54, -64, 24, glow) + ink.flat('M-54,-84L-51,-69L-38,-74L-48,-63L-40,-50L-54,-58L-64,-46L-61,-61L-78,-65L-60,-68Z', '#fff'),
};
local trailBoxes = { blade: [-92, -130, 88, 108], pole: [-156, -72, 88, 32], charm: [-112, -104, 56, 56], bow: [-132, -82, 84, 12], fist: [-80, -90, 52, 52] };

local skeleton(c) = [
  bone('root', null, 0, 0, c.height),
  bone('trail', 'root', 0, 0),
  bone('hips', 'root', 0, -52),
  bone('lap', 'hips', 0, 0),
  bone('frontFlap', 'hips', 0, 0),
  bone('backFlap', 'hips', 0, 0),
  bone('sash', 'hips', -4, -2),
  bone('torso', 'hips', 0, -3),
  bone('pack', 'torso', 0, 0),
  bone('cape', 'torso', 2, -25),
  bone('head', 'torso', 0, -27.5, c.headSize),
  bone('eyes', 'head', 0, 0),
  bone('lids', 'head', 0, 0),
  bone('hair', 'head', 0, 0),
  bone('tail', 'head', 8, -38),
] + std.flattenArrays([
  [bone(side[0] + 'Thigh', 'hips', side[1], 0), bone(side[0] + 'Shin', side[0] + 'Thigh', 0, 23), bone(side[0] + 'Foot', side[0] + 'Shin', 0, 23)]
  for side in [['front', -5], ['back', 5]]
] + [
  [bone(side[0] + 'Arm', 'torso', side[1] * c.girth, -20.5, (1 + c.girth) / 2), bone(side[0] + 'Forearm', side[0] + 'Arm', 0, 13), bone(side[0] + 'Hand', side[0] + 'Forearm', 0, 15.5)]
  for side in [['lead', -9.5], ['rear', 10.5]]
]) + [bone('weapon', 'leadHand', 0, 0, 2 / (1 + c.girth))];

// From back to front.
local parts(c, weapon) =
  local girth = c.girth;
  local stout(name, box, svg) = if svg != '' then part(name, [box[0] * girth, box[1], box[2] * girth, box[3]], ink.moved('scale(' + girth + ' 1)', svg));
  local leg(side) = [
    stout(side + 'Thigh', [-8, -5, 16, 33], clothes.thigh(c)),
    stout(side + 'Shin', [-7, -5, 14, 31], clothes.shin(c)),
    part(side + 'Foot', [-13, -4, 19, 12], clothes.foot(c)),
  ];
  local upperArm = clothes.upperArm(c), forearm = clothes.forearm(c), hand = clothes.hand(c);
  local arm(side) = [part(side + 'Arm', [-10, -8, 20, 27], upperArm), part(side + 'Forearm', [-7, -6, 27, 22], forearm)];
  local handOf(side) = part(side + 'Hand', [-6, -5, 12, 11], hand);
  std.filter(function(p) p != null, [
    if c.cape != null then stout('cape', [-12, -4, 45, 73], clothes.cape(c)),
    if c.tail != null then part('tail', [-22, -10, 48, 74], hair.tail(c)),
    stout('pack', [-30, -50, 66, 80], clothes.worn(c, 'back')),
  ] + arm('lead') + [
    if 'svg' in weapon then part('weapon', weapon.box, weapon.svg),
    handOf('lead'),
  ] + leg('front') + leg('back') + [
    stout('hips', [-17, -6, 34, 56], clothes.underskirt(c)),
    stout('frontFlap', [-24, -6, 29, 54], clothes.flap(c, -1)),
    stout('backFlap', [-5, -6, 29, 54], clothes.flap(c, 1)),
    stout('lap', [-20, -6, 42, 42], clothes.worn(c, 'lap')),
    part('sash', [-7, -3, 18, 33], clothes.sash(c)),
    stout('torso', [-19, -33, 38, 38], clothes.torso(c)),
    part('head', [-21, -42, 42, 46], hair.behind(c) + face.skin(c)),
    part('eyes', [-18, -21, 30, 12], face.openEyes(c)),
    part('lids', [-18, -21, 30, 12], face.shutEyes),
    part('hair', [-36, -61, 72, 87], face.features(c) + hair.front(c)),
  ] + arm('rear') + [
    handOf('rear'),
    part('trail', trailBoxes[weapon.style], trails[weapon.style](c.glow)),
  ]);

// Movements depend only on the style, so a cast shares them.
local styles = std.objectFields(trailBoxes);
local movementSets = [movements.all(style, peaceful) for peaceful in [false, true] for style in styles];
local movementsOf(style, peaceful) = movementSets[std.find(style, styles)[0] + (if peaceful then std.length(styles) else 0)];

local build(name, costume) =
  local c = man + costume, weapon = weapons[c.weapon], height = c.height, tall = std.max(1, height);
  local bones = skeleton(c), pieces = parts(c, weapon);
  // A fighter is as wide as what it draws at rest, its weapon included, and another stops three quarters of that
  // short of it. The role stops one width away from whom it talks to, the same for everyone in a town.
  local drawn = model.extent(bones, pieces, movements.rest(weapon.style, c.peaceful));
  local left = if c.peaceful then -52 else drawn[0], width = if c.peaceful then 104 else drawn[2];
  model.figure(
    name,
    bones,
    pieces,
    movementsOf(weapon.style, c.peaceful),
    bounds=[left, -125 * height, width, 125 * height],
    pose=movements.portrait(weapon.style, c.peaceful),
    faceView={ x: -1, y: -(81 + 19 * c.headSize) * height, zoom: 1.65 / height / c.headSize },
    fullView={ x: -6, y: -74 * tall, zoom: 3.1 / tall },
    backdrop=c.sash
  );

{
  cast(models):: model.cast(build, models),
  woman:: { girth: 0.88, height: 0.97, skin: '#ffe4cc', eyes: 'bright', brows: 'fine', mouth: 'lips', marks: ['blush'], fringe: 'bangs', hem: 'long', sleeves: 'wide' },
  robed:: { hem: 'long', sleeves: 'wide' },
  aged:: { hairColour: '#ece9e4', fringe: 'combed', eyes: 'smiling', brows: 'long', beard: 'long', marks: ['wrinkles'], skin: '#f2cfac', hem: 'long', sleeves: 'wide' },
  burly:: { girth: 1.3, height: 1.04, jaw: 'square', skin: '#e8b488', eyes: 'fierce', brows: 'angry', mouth: 'grim' },
  plump:: { girth: 1.35, jaw: 'round', brows: 'kind', fringe: 'combed' },
}
