#include "client/KelData/Controls/UIExtScrollView.h"

#include "engine/gui/Adapt.h"

using namespace engine;

UIExtScrollView& UIExtScrollView::addTo(Node& parent, Rect area, ScrollDirection direction, int z) {
    UIExtScrollView& view = parent.addChild(make<UIExtScrollView>(area.size), z);
    view.setPosition(area.origin);
    view.setDirection(direction);
    adaptToWindow(view);
    return view;
}
