/*
 * Builds single widgets from the JSON options of a layout. `widgetKindOf` turns a class name into
 * a kind, and `makeWidget` looks the kind up in the same table, calls its maker and then applies
 * the options that all widgets share. The makers read their options through `Options`, which
 * supplies the defaults. They make no children from the JSON. A value of the wrong type, or a
 * colour that cannot be parsed, ends the making with an exception.
 */
#include "engine/gui/WidgetFactory.h"

#include <algorithm>

#include <json/json.h>

#include "engine/gui/Gui.h"
#include "engine/gui/Markup.h"
#include "engine/gui/Slider.h"

namespace engine {
namespace {

/// The options of one widget, each read with its default.
class Options {
public:
    explicit Options(const Json::Value& json) : m_json{json} {}

    // Reading a constant `Json::Value` gives null for a missing key and adds nothing, so a missing
    // key and an explicit null are treated alike.
    bool has(const char* key) const { return !m_json[key].isNull(); }
    // Null becomes an empty string, so the makers can compare or pass on a missing text without
    // asking `has` first.
    std::string text(const char* key) const { return m_json[key].asString(); }
    bool flag(const char* key, bool otherwise = false) const { return has(key) ? m_json[key].asBool() : otherwise; }
    int integer(const char* key, int otherwise = 0) const { return has(key) ? m_json[key].asInt() : otherwise; }
    float number(const char* key, float otherwise = 0) const { return has(key) ? m_json[key].asFloat() : otherwise; }
    // Clamped before it is narrowed to eight bits, or 300 would wrap round to 44; here it becomes
    // 255.
    std::uint8_t opacity(const char* key) const { return std::clamp(integer(key, 255), 0, 255); }
    Size size() const { return {number("width"), number("height")}; }
    float fontSize() const { return number("fontSize", Label::kDefaultFontSize); }

    Vec2 pair(const char* key, Vec2 otherwise) const {
        const Json::Value& value = m_json[key];
        // An array gives x and y, and a single number gives both: 2 becomes {2, 2}. An element
        // missing from the array reads as 0, so [3] becomes {3, 0}.
        if (value.isArray()) return {value[0].asFloat(), value[1].asFloat()};
        return has(key) ? Vec2{value.asFloat()} : otherwise;
    }

    Color color(const char* key) const {
        if (!has(key)) return {};
        const std::optional<Color> color = markup::parseColor(text(key));
        // Shares its base class, `Json::Exception`, with the errors of failed conversions, so one
        // handler can catch both.
        if (!color) throw Json::RuntimeError{'"' + text(key) + "\" is not a colour"};
        return *color;
    }

    Borders slice() const {
        const Json::Value& value = m_json["slice"];
        // One number serves all four borders: 8 becomes {8, 8, 8, 8}. A missing slice is null,
        // which reads as 0 for each.
        if (!value.isArray()) return {value.asFloat(), value.asFloat(), value.asFloat(), value.asFloat()};
        return {value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat()};
    }

private:
    // Only a reference, so the JSON has to outlive these options.
    const Json::Value& m_json;
};

void applyCommon(Widget& widget, const Options& options) {
    widget.setName(options.text("name"));
    widget.setPosition({options.number("x"), options.number("y")});
    widget.setZ(options.integer("z"));
    // Anchor, scale and touchability fall back on what the widget already has, which keeps the
    // choices of its class: a text field stays touchable unless the layout says otherwise.
    // Visibility, opacity, rotation and the like fall back on fixed values and overwrite what the
    // maker set.
    widget.setAnchor(options.pair("anchor", widget.anchor()));
    widget.setScale(options.pair("scale", widget.scale()));
    widget.setRotation(options.number("rotation"));
    widget.setVisible(options.flag("visible", true));
    widget.setOpacity(options.opacity("opacity"));
    widget.setColor(options.color("color"));
    widget.setTag(options.integer("tag", Widget::kNoTag));
    widget.setTouchable(options.flag("touchable", widget.isTouchable()));
    widget.setEnabled(options.flag("enabled", true));
}

void applyOwnSize(Widget& widget, const Options& options) {
    if (!options.has("width") && !options.has("height")) return;
    // A single dimension leaves the other as it is: a widget of 100 by 40 with only a width of 200
    // becomes 200 by 40. Whatever gives the widget its first size must therefore come before this
    // call.
    widget.setSize({options.number("width", widget.size().width), options.number("height", widget.size().height)});
}

void applyOutline(Label& label, const Options& options) {
    // The outline's colour switches it on; a width without a colour has no effect.
    if (!options.has("outline")) return;
    label.setOutline(options.color("outline"), options.number("outlineWidth", Label::kDefaultOutlineWidth));
}

Ref<Widget> withBackground(const Ref<Panel>& panel, const Options& options) {
    // The background's opacity is read only together with its colour.
    if (options.has("background")) {
        panel->setBackgroundColor(options.color("background"), options.opacity("backgroundOpacity"));
    }
    panel->setBackgroundPicture(options.text("picture"), options.slice());
    // Falls back on the panel's own setting, so scroll views go on clipping when the layout does
    // not mention it.
    panel->setClipping(options.flag("clip", panel->clipsChildren()));
    return panel;
}

Ref<Widget> withGauge(const Ref<LoadingBar>& bar, const Options& options) {
    bar->setPicture(options.text("picture"));
    bar->setPercent(options.integer("percent", 100));
    bar->setSlice(options.slice());
    if (options.text("from") == "right") bar->setFrom(LoadingBar::From::Right);
    applyOwnSize(*bar, options);
    return bar;
}

Ref<Widget> makePanel(WidgetKind, const Options& options) {
    return withBackground(make<Panel>(options.size()), options);
}

Ref<Widget> makeScrollView(WidgetKind kind, const Options& options) {
    // The kind is passed on because several classes share this maker, and the view would otherwise
    // report itself as a plain `ScrollView`.
    auto view = make<ScrollView>(options.size(), kind);
    // Other words, or none, leave the view vertical, as it was constructed.
    if (options.text("direction") == "horizontal") view->setDirection(ScrollDirection::Horizontal);
    if (options.text("direction") == "none") view->setDirection(ScrollDirection::None);
    if (!options.flag("elastic", true)) view->setMoveMode(ScrollMode::Clamped);
    return withBackground(view, options);
}

Ref<Widget> makePageView(WidgetKind, const Options& options) {
    return withBackground(make<PageView>(options.size()), options);
}

Ref<Widget> makeImageView(WidgetKind, const Options& options) {
    auto image = make<ImageView>(options.text("picture"));
    applyOwnSize(*image, options);
    // The box to fit into is the size just applied, so this has to follow `applyOwnSize`.
    if (options.flag("fit")) image->fitInto(image->size());
    image->setSlice(options.slice());
    image->setFlipX(options.flag("flipX"));
    image->setFlipY(options.flag("flipY"));
    return image;
}

Ref<Widget> makeButton(WidgetKind kind, const Options& options) {
    auto button = make<Button>(options.text("picture"), options.text("pressed"), options.text("disabled"), kind);
    applyOwnSize(*button, options);
    button->setSlice(options.slice());

    Label& caption = button->caption();
    caption.setFontSize(options.fontSize());
    // The caption has its own colour, apart from the button's `color`, which `applyCommon` sets
    // later.
    caption.setColor(options.color("textColor"));
    button->setCaptionOffset(options.pair("textOffset", {0, 0}));
    applyOutline(caption, options);
    caption.setText(options.text("text"));
    return button;
}

Ref<Widget> makeCheckBox(WidgetKind, const Options& options) {
    auto box = make<CheckBox>(options.text("picture"), options.text("tick"));
    applyOwnSize(*box, options);
    box->setSelected(options.flag("selected"));
    return box;
}

Ref<Widget> makeLabel(WidgetKind kind, const Options& options) {
    auto label = make<Label>("", options.fontSize(), kind);
    applyOutline(*label, options);
    label->setMaxWidth(options.number("maxWidth"));
    label->setText(options.text("text"));
    return label;
}

Ref<Widget> makeTextArea(WidgetKind, const Options& options) {
    using Horizontal = HorizontalAlign;
    using Vertical = VerticalAlign;
    const std::string across = options.text("align");
    const std::string down = options.text("verticalAlign");

    // A width without a height passes a height of 0, and the area then grows with its text.
    auto area = make<TextArea>("", options.fontSize(), options.size());
    applyOutline(*area, options);
    // An unknown or missing word falls through to left and to top.
    area->setAlignment(across == "centre"  ? Horizontal::Centre
                       : across == "right" ? Horizontal::Right
                                           : Horizontal::Left,
                       down == "centre"   ? Vertical::Centre
                       : down == "bottom" ? Vertical::Bottom
                                          : Vertical::Top);
    area->setText(options.text("text"));
    return area;
}

Ref<Widget> makeAtlasLabel(WidgetKind, const Options& options) {
    const Size cell{options.number("cellWidth"), options.number("cellHeight")};
    // Only the first byte of `first` is used, so it has to be a one-byte character: "A1" counts as
    // 'A'.
    auto atlas = make<AtlasLabel>(options.text("picture"), cell, options.has("first") ? options.text("first")[0] : '0');
    atlas->setText(options.text("text"));
    return atlas;
}

Ref<Widget> makeTextField(WidgetKind, const Options& options) {
    // With neither width nor height the field measures itself by its placeholder. With only one of
    // them the other is 0.
    auto field = make<TextField>(options.text("placeholder"), options.fontSize(), options.size());
    field->setMaxLength(options.integer("maxLength"));
    field->setPassword(options.flag("password"));
    field->setCentred(options.text("align") == "centre");
    // `maxLength` limits typing alone, so a longer text from the layout is kept whole.
    field->setText(options.text("text"));
    return field;
}

Ref<Widget> makeLoadingBar(WidgetKind, const Options& options) {
    return withGauge(make<LoadingBar>(), options);
}

Ref<Widget> makeSlider(WidgetKind, const Options& options) {
    return withGauge(make<Slider>(), options);
}

struct WidgetClass {
    std::string_view name;
    WidgetKind kind;
    // All makers take the kind, even those that ignore it, so that they fit this one pointer type.
    Ref<Widget> (*make)(WidgetKind, const Options&);
};

// Each name and each kind has one row, so both lookups are unambiguous. A new class needs a row
// here to be found by its name and built by its own maker.
constexpr WidgetClass kClasses[] = {
    {"Button", WidgetKind::Button, makeButton},
    {"CheckBox", WidgetKind::CheckBox, makeCheckBox},
    {"ImageView", WidgetKind::ImageView, makeImageView},
    {"Label", WidgetKind::Label, makeLabel},
    {"LabelAtlas", WidgetKind::LabelAtlas, makeAtlasLabel},
    {"LabelBMFont", WidgetKind::LabelBMFont, makeLabel},
    {"ListView", WidgetKind::ListView, makeScrollView},
    {"LoadingBar", WidgetKind::LoadingBar, makeLoadingBar},
    {"Panel", WidgetKind::Panel, makePanel},
    {"ScrollView", WidgetKind::ScrollView, makeScrollView},
    {"Slider", WidgetKind::Slider, makeSlider},
    {"TextArea", WidgetKind::TextArea, makeTextArea},
    {"TextButton", WidgetKind::TextButton, makeButton},
    {"TextField", WidgetKind::TextField, makeTextField},
    {"PageView", WidgetKind::PageView, makePageView},
    {"DragPanel", WidgetKind::DragPanel, makeScrollView},
};

}  // namespace

std::optional<WidgetKind> widgetKindOf(std::string_view className) {
    const WidgetClass* found = std::ranges::find(kClasses, className, &WidgetClass::name);
    // The name has to match exactly, including its case; for an unknown one the result is empty,
    // and the caller decides what to do.
    if (found == std::end(kClasses)) return {};
    return found->kind;
}

Ref<Widget> makeWidget(WidgetKind kind, const Json::Value& json) {
    const Options options{json};
    const WidgetClass* found = std::ranges::find(kClasses, kind, &WidgetClass::kind);
    // A kind without a row, such as `Other`, becomes a panel.
    Ref<Widget> widget = found == std::end(kClasses) ? makePanel(kind, options) : found->make(kind, options);
    // Comes after the maker, since its defaults for anchor, scale and touchability are read from
    // the finished widget.
    applyCommon(*widget, options);
    return widget;
}

}  // namespace engine
