// The game's colours. A material has the three shades that model it.
local material(light, base, dark) = { light: light, base: base, dark: dark };

{
  ink: '#17110e',
  cream: '#fbeecb',

  gold: material('#fbebb0', '#d9ae58', '#8a5f24'),
  bronze: material('#a88a58', '#70572f', '#3d2d18'),
  lacquer: material('#54392b', '#33231c', '#1a1210'),
  vermilion: material('#e2684a', '#b73424', '#6c1812'),
  jade: material('#68b394', '#337a64', '#163e36'),
  azure: material('#6aa6cf', '#35648f', '#182f4d'),
  plum: material('#b07fc9', '#70458f', '#35204b'),
  amber: material('#f3b95c', '#c97b22', '#713a0e'),
  slate: material('#85807a', '#595450', '#312e2c'),
  paper: material('#fbf3dc', '#eddcb2', '#c9ad78'),
  steel: material('#ffffff', '#c3d0d8', '#6b7c8a'),
  wood: material('#b98350', '#82512c', '#472812'),

  // The colours of the qualities, which are also the tints of the icons.
  tints: {
    grey: material('#c4c4be', '#8b8c88', '#4a4b4c'),
    white: material('#ffffff', '#dfe3e0', '#8d9a9e'),
    green: material('#b6f0a4', '#4cb264', '#1b5e3c'),
    blue: material('#b0e8ff', '#449ddd', '#1c478a'),
    purple: material('#ebc2ff', '#a85fdc', '#522788'),
    orange: material('#ffd79a', '#f28c2e', '#9a4210'),
    red: material('#ffa890', '#df3d32', '#7e1418'),
    gold: material('#fff8c4', '#f2c83e', '#9c6a14'),
  },
}
