// The layout file and its widgets, as engine/gui/LayoutReader.cpp reads them. Each constructor takes the widget's
// name ('' for none), what that kind cannot do without, further options, and children.
//
// The origin is at the bottom left. A child's (0, 0) is its parent's position: the lower left corner of a panel, and
// the centre of anything else. Colours are '#rrggbb'. A slice is the borders of a nine-slice picture, in its pixels:
// one number, or [left, top, right, bottom]. The picture '' is none.
//
// Options of every widget, with their defaults:
//   x 0, y 0, z 0, anchor [0.5, 0.5] (panels and views [0, 0]), scale 1 (or [x, y]), rotation 0,
//   visible true, opacity 255, color '#ffffff' (a text's colour, a picture's tint), tag -1,
//   touchable false (buttons, check boxes, text fields, sliders and views true), enabled true
local widget(classname, name, options, children=[]) = {
  classname: classname,
  options: { name: name } + options,
  children: children,
};

local box(width, height) = { width: width, height: height };

{
  // The whole file. A root without a size gets the design size.
  layout(root, textures=[]):: {
    version: '1.0.0.0',
    designWidth: 1280,
    designHeight: 720,
    textures: textures,
    animation: {},
    widgetTree: root,
  },

  // Changes the options of a widget that is already made.
  with(widget, options):: widget { options+: options },

  // background (a colour; none), backgroundOpacity 255, picture '' (stretched over the panel), slice 0, clip false
  panel(name, width=0, height=0, options={}, children=[])::
    widget('Panel', name, box(width, height) + options, children),

  // width and height (the picture's; if given, every picture is stretched to them), slice 0,
  // fit false (true: every picture is fitted into width and height, undistorted), flipX false, flipY false
  image(name, picture, options={}, children=[])::
    widget('ImageView', name, { picture: picture } + options, children),

  // pressed '' (the picture, darkened), disabled '' (the picture, grey), width and height (the picture's), slice 0;
  // for the caption: text '', fontSize 24, textColor '#ffffff', outline (a colour; none), outlineWidth 2,
  // textOffset [0, 0]
  button(name, picture, options={}, children=[])::
    widget('Button', name, { picture: picture } + options, children),

  // A button that makes no sound.
  textButton(name, picture, text, options={}, children=[])::
    widget('TextButton', name, { picture: picture, text: text } + options, children),

  // selected false, width and height (of the touch area; the picture's)
  checkBox(name, picture, tick, options={}, children=[])::
    widget('CheckBox', name, { picture: picture, tick: tick } + options, children),

  // fontSize 24, outline (a colour; none), outlineWidth 2, maxWidth 0 (a wider text is set smaller)
  label(name, text, options={}, children=[])::
    widget('Label', name, { text: text } + options, children),

  // Wraps, and is set smaller when it would overflow; height 0 grows with the text.
  // As a label, and: align 'left' ('centre', 'right'), verticalAlign 'top' ('centre', 'bottom')
  textArea(name, text, width, height, options={})::
    widget('TextArea', name, { text: text } + box(width, height) + options),

  // The picture's cells stand for consecutive characters. first '0'
  atlas(name, text, picture, cellWidth, cellHeight, options={})::
    widget('LabelAtlas', name, { text: text, picture: picture, cellWidth: cellWidth, cellHeight: cellHeight } + options),

  // Has no frame of its own. text '', fontSize 24, maxLength 0 (no limit), password false, align 'left' ('centre')
  textField(name, placeholder, width, height, options={})::
    widget('TextField', name, { placeholder: placeholder } + box(width, height) + options),

  // percent 100, from 'left' ('right'), width and height (the picture's), slice 0
  loadingBar(name, picture, options={}, children=[])::
    widget('LoadingBar', name, { picture: picture } + options, children),

  // A loading bar that follows the finger.
  slider(name, picture, options={})::
    widget('Slider', name, { picture: picture } + options),

  // As a panel with clip true, and: direction 'vertical' ('horizontal', 'none'), elastic true
  scrollView(name, width, height, options={}, children=[])::
    widget('ScrollView', name, box(width, height) + options, children),

  // Puts its children side by side, one page each.
  pageView(name, width, height, options={}, pages=[])::
    widget('PageView', name, box(width, height) + options, pages),

  // The reader also takes "LabelBMFont" as a label, and "ListView" and "DragPanel" as scroll views.
}
