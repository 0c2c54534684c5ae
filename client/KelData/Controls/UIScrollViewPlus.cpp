#include "client/KelData/Controls/UIScrollViewPlus.h"

#include <algorithm>

using namespace engine;

void UIScrollViewPlus::resetPositionWithAction() {
    if (children().empty()) return;
    const Rect view = localRect();
    const Rect first = children().front()->bounds();
    const Rect last = children().back()->bounds();
    const Vec2 toStart{view.left() - first.left(), view.top() - first.top()};

    switch (moveDirection()) {
        case ScrollMotion::Up: return glideChildren({0, std::max(toStart.y, view.bottom() - last.bottom())});
        case ScrollMotion::Down: return glideChildren({0, toStart.y});
        case ScrollMotion::Left: return glideChildren({std::min(toStart.x, view.right() - last.right()), 0});
        case ScrollMotion::Right: return glideChildren({toStart.x, 0});
        case ScrollMotion::None: return glideChildren({0, 0});
    }
}
