// The kit that every layout is made from; docs/assets.md has an example and the widget sheet shows it all.
//
// The window is 1280 x 720 with its origin at the bottom left. Arguments run: name ('' for none), content, x, y, size.
// A box (group, frame, inset, ...) is placed by its lower left corner, which is also the origin of its children.
// Everything else is placed by its centre. `options` are those of widgets.libsonnet, which this file extends.
// Children may be nested in arrays and may be null.
local raw = import 'widgets.libsonnet';

local flat(widgets) =
  local kind = std.type(widgets);
  if kind == 'array' then std.join([], [flat(widget) for widget in widgets]) else if kind == 'null' then [] else [widgets];

local each(widgets, change) = if std.type(widgets) == 'object' then change(widgets) else [change(widget) for widget in flat(widgets)];
local at(x, y) = { x: x, y: y };
local sized(width, height) = { width: width, height: height };
local anchors = { left: [0, 0.5], centre: [0.5, 0.5], right: [1, 0.5] };

local colors = {
  text: '#fbeecb',
  caption: '#c9ad7c',
  faint: '#8f7c60',
  gold: '#ffd873',
  white: '#ffffff',
  good: '#7fe07a',
  bad: '#ff6a55',
  orange: '#ff9c44',
  blue: '#7fd6f5',
  // For text on paper.
  ink: '#33241a',
  outline: '#1a100b',
};

local moneyIcons = {
  silver: 'icon_ingot_white.png',
  gold: 'icon_ingot_gold.png',
  coins: 'icon_coins_orange.png',
  energy: 'icon_gourd_green.png',
  soul: 'icon_soul_blue.png',
  token: 'icon_token_red.png',
};

local box(picture, slice) = function(name, x, y, width, height, children=[], options={})
  raw.panel(name, width, height, at(x, y) + { picture: picture, slice: slice } + options, flat(children));

raw {
  colors:: colors,

  // ---- Whole layouts

  // A full screen with its title and the close button "gb". The content belongs in x 24..1256, y 20..644.
  // Dimmed backdrops: bg_mountains, bg_lake, bg_bamboo, bg_night, bg_hall, bg_forge (.jpg).
  screen(title, children, backdrop='bg_mountains.jpg', titleName='')::
    $.bare([children, if title != '' then $.title(titleName, title), $.close()], backdrop),

  // A full screen with nothing but its children, over a backdrop if one is named.
  bare(children, backdrop='', name='', options={}):: raw.layout(box(backdrop, 0)(name, 0, 0, 1280, 720, children, options)),

  // A framed box for UIDialog, which centres it over the screen. Its title takes the top 40 units.
  dialog(title, width, height, children, titleName='', name='')::
    raw.layout($.window(name, title, 0, 0, width, height, children, titleName)),

  // ---- Boxes, all (name, x, y, width, height, children=[], options={})

  group:: box('', 0),  // invisible
  frame:: box('ui_frame.png', 52),  // lacquer with gold edges; keep content 24 inside, and the box above 104 x 104
  inset:: box('ui_inset.png', 14),  // a dark well inside a frame, for lists and descriptions
  card:: box('ui_card.png', 16),  // a raised tile inside a frame or an inset
  litCard:: box('ui_card_lit.png', 16),  // the chosen tile
  paper:: box('ui_paper.png', 24),  // light; write on it in colors.ink
  shade:: box('ui_shade.png', 14),  // translucent, for text over scenery

  // A frame that takes touches, with a title on its upper edge.
  window(name, title, x, y, width, height, children=[], titleName='', options={})::
    $.frame(name, x, y, width, height, [children, if title != '' then $.title(titleName, title, width / 2, height - 4, std.min(420, width - 90))], { touchable: true } + options),

  // Darkens the whole window and takes its touches; for a pop-up that is part of a screen.
  veil(name, children=[], options={})::
    $.group(name, 0, 0, 1280, 720, children, { background: '#0a0706', backgroundOpacity: 150, touchable: true } + options),

  scroll(name, x, y, width, height, children=[], options={}):: raw.scrollView(name, width, height, at(x, y) + options, flat(children)),

  // ---- Text. `align` says which point of the text is at x: 'left', 'centre' or 'right'.

  text(name, text, x=0, y=0, size=24, color=colors.text, align='centre', options={})::
    raw.label(name, text, at(x, y) + { fontSize: size, color: color, anchor: anchors[align] } + options),

  caption(name, text, x=0, y=0, size=22, align='left', options={}):: $.text(name, text, x, y, size, colors.caption, align, options),

  // Readable over any picture.
  outlined(name, text, x=0, y=0, size=24, color=colors.text, align='centre', options={})::
    $.text(name, text, x, y, size, color, align, { outline: colors.outline } + options),

  // Wrapped text in a box about (x, y).
  paragraph(name, text, x, y, width, height, size=22, color=colors.text, options={})::
    raw.textArea(name, text, width, height, at(x, y) + { fontSize: size, color: color, anchor: anchors.centre } + options),

  // Gold digits, 20 x 30 each.
  digits(name, text, x=0, y=0, align='centre', options={})::
    raw.atlas(name, text, 'ui_digits.png', 20, 30, at(x, y) + { anchor: anchors[align] } + options),

  // Text on a plaque, on a red band, and on a brush stroke. The name is the label's.
  title(name, text, x=640, y=682, width=420):: [
    $.picture('', 'ui_title.png', x, y, sized(width, 68) + { slice: [100, 0, 100, 0], z: 5 }),
    $.outlined(name, text, x, y + 1, 32, options={ z: 5, outline: '#54120c', maxWidth: width - 160 }),
  ],
  heading(name, text, x=0, y=0, width=320):: [
    $.picture('', 'ui_heading.png', x, y, sized(width, 40)),
    $.text(name, text, x, y, 24, colors.gold, options={ maxWidth: width - 20 }),
  ],
  ribbon(name, text, x=0, y=0, width=200, size=22, color=colors.text, red=false):: [
    $.picture('', if red then 'ui_brush_red.png' else 'ui_brush.png', x, y, sized(width, size * 2.1)),
    $.text(name, text, x, y, size, color, options={ maxWidth: width - 30 }),
  ],

  // A caption at x and, `gap` to its right, the label `name`.
  stat(name, caption, x=0, y=0, gap=100, value='', color=colors.text, size=22, captionName='')::
    [$.caption(captionName, caption, x, y, size), $.text(name, value, x + gap, y, size, color, 'left')],

  // An icon and the amount `name` in a well that starts at x. `kind` is a key of moneyIcons or a picture.
  money(name, kind, x=0, y=0, width=170, value='0'):: [
    $.picture('', 'ui_inset.png', x + width / 2 + 8, y, sized(width - 16, 34) + { slice: 14 }),
    $.price(name, kind, x, y, value, { maxWidth: width - 54 }),
  ],
  // The same without the well.
  price(name, kind, x=0, y=0, value='0', options={}):: [
    $.icon('', if kind in moneyIcons then moneyIcons[kind] else kind, x + 20, y, 40),
    $.text(name, value, x + 46, y, 22, colors.gold, 'left', options),
  ],

  // ---- Pictures

  picture(name, picture, x=0, y=0, options={}, children=[]):: raw.image(name, picture, at(x, y) + options, flat(children)),

  // Fits whatever picture it is given into a square.
  icon(name, picture, x=0, y=0, size=96, options={}, children=[])::
    $.picture(name, picture, x, y, sized(size, size) + { fit: true } + options, children),

  // An item's cell: its ground, the icon `name` and, if named, the quality frame over it.
  slot(name, x=0, y=0, frameName='', size=110, picture='', frame=''):: [
    $.icon('', 'xzbk.png', x, y, size),
    $.icon(name, picture, x, y, size * 96 / 110),
    if frameName != '' || frame != '' then $.icon(frameName, frame, x, y, size),
  ],

  divider(x=0, y=0, width=400):: $.picture('', 'ui_divider.png', x, y, sized(width, 12)),
  stripe(x=0, y=0, width=400, height=34):: $.picture('', 'ui_stripe.png', x, y, sized(width, height)),  // behind a row of a table
  highlight(name, x=0, y=0, width=120, height=120, options={}):: $.picture(name, 'ui_highlight.png', x, y, sized(width, height) + { slice: 16 } + options),
  glow(x=0, y=0, size=300):: $.picture('', 'ui_glow.png', x, y, sized(size, size)),
  pedestal(x=0, y=0, width=280):: $.picture('', 'ui_pedestal.png', x, y - width * 0.025, sized(width, width * 90 / 280)),  // for feet at (x, y)

  // ---- Controls. A `look` is 'vermilion' (the main action), 'jade', 'lacquer', 'azure' or 'amber'.

  // NAME.png with NAME_p.png, as the ornaments library makes them; `picture` has no extension.
  pictureButton(name, picture, x=0, y=0, options={}, children=[])::
    raw.button(name, picture + '.png', at(x, y) + { pressed: picture + '_p.png' } + options, flat(children)),

  button(name, text, x=0, y=0, look='vermilion', width=160, height=56, options={}, children=[])::
    $.pictureButton(name, 'ui_button_' + look, x, y, sized(width, height) + {
      disabled: 'ui_button_off.png',
      slice: [30, 0, 30, 0],
      text: text,
      fontSize: std.floor(std.min(height * 0.45, (width - 34) / std.max(1, std.length(text)))),
      textColor: colors.text,
      outline: colors.outline,
      outlineWidth: 1,
      textOffset: [0, 1],
    } + options, children),

  // One or two characters on a disc.
  round(name, text, x=0, y=0, look='lacquer', size=84, options={}, children=[])::
    $.pictureButton(name, 'ui_round_' + look, x, y, sized(size, size) + {
      text: text,
      fontSize: std.floor(size * (if std.length(text) > 1 then 0.29 else 0.46)),
      textColor: colors.text,
      outline: colors.outline,
      outlineWidth: 1,
      textOffset: [0, 1],
    } + options, children),

  // `sign` is 'plus', 'minus', 'left', 'right', 'up' or 'down'.
  sign(name, sign, x=0, y=0, size=56, options={}):: $.pictureButton(name, 'ui_' + sign, x, y, sized(size, size) + options),

  close(name='gb', x=1236, y=678, options={}):: $.pictureButton(name, 'gb', x, y, { z: 10 } + options),

  // Stands on a frame whose top is at y - 24. It is lit while pressed or disabled, the two ways to mark the open tab;
  // its text is a child, since a button's own caption would turn grey.
  tab(name, text, x=0, y=0, width=140, options={}, children=[])::
    $.pictureButton(name, 'ui_tab', x, y, sized(width, 52) + {
      disabled: 'ui_tab_p.png',
      slice: [28, 0, 28, 0],
    } + options, [$.text('', text, 0, -2, options={ maxWidth: width - 24 }), children]),
  // A row of tabs from [name, text] pairs, starting at the left edge x.
  tabs(pairs, x=48, y=668, width=140):: $.row(x + width / 2, y, width + 4, [$.tab(pair[0], pair[1], width=width) for pair in pairs]),

  check(name, text='', x=0, y=0, options={}, textName=''):: [
    raw.checkBox(name, 'ui_check.png', 'ui_check_mark.png', at(x, y) + options),
    if text != '' then $.text(textName, text, x + 26, y, 22, align='left'),
  ],

  field(name, placeholder, x=0, y=0, width=320, height=52, options={}):: [
    $.picture('', 'ui_field.png', x, y, sized(width, height) + { slice: 14 }),
    raw.textField(name, placeholder, width - 28, height, at(x, y) + { color: colors.text } + options),
  ],

  // The loading bar `name` in its groove, with the label `textName` on it if named. Any look but 'lacquer'.
  bar(name, x=0, y=0, width=300, height=22, look='jade', percent=0, textName='', options={}):: [
    $.picture('', 'ui_bar.png', x, y, sized(width, height) + { slice: 7 }),
    raw.loadingBar(name, 'ui_bar_' + look + '.png', at(x, y) + sized(width - 6, height - 6) + { percent: percent } + options),
    if textName != '' then $.outlined(textName, '', x, y, std.max(16, height - 4), colors.white),
  ],

  // ---- Placing and changing. Each takes a widget or an array of them.

  with(widgets, options):: each(widgets, function(widget) widget { options+: options }),
  hidden(widgets):: $.with(widgets, { visible: false }),
  moved(dx, dy, widgets):: each(widgets, function(widget)
    local old = at(0, 0) + widget.options;
    widget { options+: at(old.x + dx, old.y + dy) }),

  // Items made at (0, 0) go to (x, y) and onwards: to the right, downwards, or row by row.
  grid(x, y, columns, stepX, stepY, items)::
    std.mapWithIndex(function(i, item) local line = std.floor(i / columns); $.moved(x + (i - line * columns) * stepX, y - line * stepY, item), items),
  row(x, y, step, items):: $.grid(x, y, std.length(items), step, 0, items),
  column(x, y, step, items):: $.grid(x, y, 1, 0, step, items),
  // A row whose middle is at x.
  centredRow(x, y, step, items):: $.row(x - step * (std.length(items) - 1) / 2, y, step, items),
}
