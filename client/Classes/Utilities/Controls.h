#pragma once

#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"

/// The small widgets that show an item outside the bag's grids, and two sounds that many screens share. The widgets are
/// in design units.
namespace Controls {

struct ItemIcon {
    /// 0 gives an empty slot.
    int itemId = 0;
    /// Shown in a corner unless it is 0.
    int count = 0;
    /// The name is shown below the icon unless this is 0.
    int nameFontSize = 0;
    bool showLevel = false;
    /// Makes the icon touchable; the widget that the listener gets has the `tag`.
    engine::Widget::Listener onRelease{};
    int tag = engine::Widget::kNoTag;
};

/// An item in its quality frame, centred on the position: `createItemControl(at, {.itemId = id, .count = 3})`.
engine::Ref<engine::Panel> createItemControl(engine::Vec2 position, const ItemIcon& icon);

struct ItemText {
    int itemId = 0;
    int count = 0;
    engine::Vec2 anchor{0.5f, 0.5f};
    int fontSize = 20;
    bool withLevel = false;
};

/// Name and count on one line, in the colour of the item's quality. Empty without an item or a count.
engine::Ref<engine::Panel> createItemTextControl(engine::Vec2 position, const ItemText& text);

// For a layout that has its own widgets for an item.

/// In the colour of its quality; empty for item 0.
void showItemName(engine::Label& label, int itemId);
void showItemIcon(engine::ImageView& icon, engine::ImageView& frame, int itemId);

/// Keeps a badge with the number on the button, hidden while that is below 1. The first call fixes its position.
void updateNumberControl(engine::Widget& button, int number, engine::Vec2 position);

/// One of the hit sounds, at random.
void playEffect();
void playOpenBox();

}  // namespace Controls
