// The packaged settings. A player's saved copy hides this one for good: delete it to see a change.
local effects = [
  'animal',
  'button',
  'demotion',
  'failure',
  'levelup',
  'lose',
  'openBox',
  'promotion',
  'recruit',
  'sell',
  'success',
  'task',
  'weapon',
  'win',
  'yueli',
];

{
  // The login server; the channel's suffix is appended. The desktop host overrides it for each run.
  url: 'http://127.0.0.1:8620/',
  versionCondition: { major: 1, minor: 0, serial: 0 },
  frameSize: { width: 1280, height: 720 },
  videoSwitch: 1,

  mapId: -1,
  eliteMapId: -1,
  vipConfig: { tianti_Ignore: 0, endlessIgnore: 0 },

  songs: {
    songSwitch: 1,
    volume: 100,
    login: 'music_login.mp3',
    background: 'music_town.mp3',
    battle: 'music_battle.mp3',
    click1: 'aaa-click1.mp3',
    click2: 'aaa-click2.mp3',
    click3: 'aaa-click3.mp3',
    attacks: [{ attack: 'sfx_attack%d.mp3' % n } for n in [1, 2, 3]],
  } + { [effect]: 'sfx_%s.mp3' % effect for effect in effects },

  battle: import 'battle.libsonnet',
  guide: import 'guide.libsonnet',
  mainMaps: import 'mainMaps.libsonnet',
}
