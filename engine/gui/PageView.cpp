/*
 * Lays pages out in a row and finds the current one from how far the first page has moved. No page
 * number is stored, so the children's positions are the only state.
 */
#include "engine/gui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

PageView::PageView(Size size) : ScrollView{size, WidgetKind::PageView} {
    setDirection(ScrollDirection::Horizontal);
}

void PageView::addPage(const Ref<Widget>& page) {
    // With a width of 300 and the first page scrolled to -300, a third page goes to 600 - 300 =
    // 300.
    page->setPosition({static_cast<float>(pageCount()) * size().width - wayTo(0), 0});
    addChild(page);
}

int PageView::page() const {
    if (pageCount() == 0 || size().width <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(wayTo(0) / size().width)), 0, pageCount() - 1);
}

void PageView::showPage(int page) {
    stopScrolling();
    scrollBy(wayTo(page));
}

void PageView::berthChildren(ScrollDirection) {
    glideChildren({wayTo(page()), 0});
}

// The distance the children must move to bring that page to the left edge. With a width of 300 and
// the first page at -300, page 2 gives 300 - 600 = -300.
float PageView::wayTo(int page) const {
    if (children().empty()) return 0;
    return -children().front()->position().x - static_cast<float>(page) * size().width;
}

}  // namespace engine
