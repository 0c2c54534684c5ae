#pragma once

#include "engine/gui/ScrollView.h"

/// The scroll view of a `ListControl`. Each scroll moves the content that way at once, as far as its ends allow, and
/// says whether it moved.
class UIExtScrollView : public engine::ScrollView {
public:
    explicit UIExtScrollView(engine::Size size = {}) : ScrollView{size} {}

    /// Makes a view in `parent` over `area`, which is in design units, and adapts it to the window.
    static UIExtScrollView& addTo(engine::Node& parent, engine::Rect area, engine::ScrollDirection direction,
                                  int z = 0);

    bool scrollUp(float distance) { return scrollBy(distance); }
    bool scrollDown(float distance) { return scrollBy(-distance); }
    bool scrollLeft(float distance) { return scrollBy(-distance); }
    bool scrollRight(float distance) { return scrollBy(distance); }
};
