// Where each town lies on the world map, in the layout's coordinates, and the name of its button.
[
  { id: 1, button: 'fz', name: '桃溪村', x: 130, y: 130 },
  { id: 2, button: 'gz', name: '青石镇', x: 350, y: 190 },
  { id: 3, button: 'ly', name: '竹影坞', x: 570, y: 110 },
  { id: 4, button: 'mg', name: '临江渡', x: 790, y: 170 },
  { id: 5, button: 'jx', name: '锦云城', x: 1020, y: 270 },
  { id: 6, button: 'jc', name: '枫林驿', x: 770, y: 350 },
  { id: 7, button: 'cd', name: '栖霞寺', x: 520, y: 320 },
  { id: 8, button: 'xy', name: '落雁关', x: 280, y: 380 },
  { id: 9, button: 'ca', name: '流沙集', x: 140, y: 520 },
  { id: 10, button: 'yz', name: '寒鸦岭', x: 480, y: 510 },
  { id: 11, button: 'xx', name: '月隐谷', x: 800, y: 520 },
  { id: 12, button: 'dl', name: '踏云峰', x: 1090, y: 500 },
]
