// The four-legged rig: gives an animal's model files.
local anatomy = import 'figures/beast/anatomy.libsonnet';
local movements = import 'figures/beast/movements.libsonnet';
local ink = import 'figures/lib/ink.libsonnet';
local model = import 'figures/lib/model.libsonnet';
local bone = model.bone, part = model.part;

// Every choice of an animal, which must add `head`, `tail` and the colour of its `fur`.
local animal = {
  size: 1,
  bulk: 1,
  legGirth: 1,
  neck: 14,
  earSize: 1,
  hooves: false,
  coat: 'plain',
  eyes: 'fierce',
  iris: '#f0b030',
  pale: '#fff6e8',
  marks: '#34262a',
  ears: '#f0b4b0',
  socks: self.fur,
  tip: self.pale,
  horn: ink.gold,
  mane: null,
  ridge: self.mane,
  collar: null,
  glow: '#ff9860',
  divine: false,
};

local legs = { farFore: [-23, 2], farHind: [16, 1], nearFore: [-15, 2], nearHind: [23, 1] };

local skeleton(a) = [
  bone('root', null, 0, 0, a.size),
  bone('aura', 'root', -8, -50),
  bone('body', 'root', 6, -42),
  bone('tail', 'body', 31, -9 * a.bulk),
  bone('neck', 'body', -22, -5),
  bone('head', 'neck', 0, -a.neck),
  bone('jaw', 'head', -4, 3.6),
  bone('eyes', 'head', 0, 0),
  bone('lids', 'head', 0, 0),
] + std.flattenArrays([[bone(leg, 'body', legs[leg][0], legs[leg][1]), bone(leg + 'Shin', leg, 0, 20)] for leg in std.objectFields(legs)]);

local parts(a) =
  local stout(svg) = ink.moved('scale(' + a.legGirth + ' 1)', svg);
  local leg(name, hind) = [
    part(name + 'Shin', [-14, -6, 28, 28], stout(anatomy.lowerLeg(a))),
    part(name, [-18, -8, 38, 33], stout(anatomy.upperLeg(a, hind))),
  ];
  [part('aura', [-36, -36, 72, 72], ink.halo(0, 0, 36, a.glow)), part('tail', [-6, -56, 60, 76], anatomy.tail(a))]
  + leg('farFore', false) + leg('farHind', true)
  + [part('body', [-33, -29 * a.bulk, 70, 48 * a.bulk], ink.moved('scale(1 ' + a.bulk + ')', anatomy.body(a)))]
  + leg('nearHind', true) + leg('nearFore', false) + [
    part('neck', [-19, -a.neck - 6, 36, a.neck + 23], anatomy.neck(a)),
    part('jaw', [-30, -8, 36, 17], anatomy.jaw(a)),
    part('head', [-45, -56, 80, 80], anatomy.head(a)),
    part('eyes', [-27, -19, 34, 17], anatomy.eyes(a, true)),
    part('lids', [-27, -19, 34, 17], anatomy.eyes(a, false)),
  ];

local wild = movements.all(false), divine = movements.all(true);

local build(name, choices) =
  local a = animal + choices, size = a.size, height = (78 + a.neck) * size;
  model.figure(
    name,
    skeleton(a),
    parts(a),
    if a.divine then divine else wild,
    bounds=[-52 * size, -height, 104 * size, height],
    pose=movements.portrait,
    faceView={ x: (-25 - a.neck / 3) * size, y: (-57 - a.neck) * size, zoom: 1.45 / size },
    fullView={ x: 11 * size, y: -72 * size, zoom: 2.3 / size },
    backdrop=a.glow
  );

{ cast(models):: model.cast(build, models) }
