/*
 * Moves the grid by whole cells or pages and brings it to rest on a step after a drag. No scroll
 * position is stored: it is read from how far the first widget has moved from its starting point,
 * so an empty list counts as unscrolled. Requests by step or index become relative moves of the
 * view, and the end of a scroll triggers the snapping correction before the listener is told.
 */
#include <cmath>

#include "client/KelData/Controls/ListControl.h"

using namespace engine;

namespace {

constexpr float kPageTolerance = 2;

/// Snapping counts in hundredths of a unit, so that it can use remainders.
constexpr float kTicksPerUnit = 100;

long long ticks(float length) {
    return static_cast<long long>(length * kTicksPerUnit);
}

/// How far `remainder` lies past the nearer multiple of `step`.
float pastNearerStep(long long remainder, long long step) {
    // With a step of 300 units, a remainder of 40 gives 40, and one of 200 gives -100, as the next
    // multiple is nearer.
    return static_cast<float>(remainder > step / 2 ? remainder - step : remainder) / kTicksPerUnit;
}

}  // namespace

Vec2 ListControl::cellPitch() const {
    return Vec2{m_cell.width, m_cell.height} + m_interval;
}

Vec2 ListControl::pagePitch() const {
    return cellPitch() * Vec2{m_columns, m_rows};
}

Vec2 ListControl::scrollOffset() const {
    return m_widgets.empty() ? Vec2{0, 0} : m_widgets.front()->position() - getFirstWidgetPoint();
}

int ListControl::calCurrentPage() const {
    const bool horizontal = scrolls(ScrollDirection::Horizontal);
    // Content moves left, to negative x, but up, to positive y, as later pages come into view.
    const float scrolled = horizontal ? -getScrollX() : getScrollY();
    const float pitch = horizontal ? pagePitch().x : pagePitch().y;
    for (int page = 0; page <= getPages(); ++page) {
        if (std::abs(scrolled - static_cast<float>(page) * pitch) < kPageTolerance) return page;
    }
    return kNone;
}

void ListControl::scrollCell(ScrollDirection direction, float sign) {
    if (m_havePage || !scrolls(direction)) return;
    m_view->scrollBy(sign * (direction == ScrollDirection::Horizontal ? cellPitch().x : cellPitch().y));
}

void ListControl::scrollPage(ScrollDirection direction, float sign) {
    if (!m_havePage || !scrolls(direction)) return;
    m_view->scrollBy(sign * (direction == ScrollDirection::Horizontal ? pagePitch().x : pagePitch().y));
    m_onScrollAction(*this);
}

void ListControl::scrollIndex(int index) {
    if (!m_havePage) scrollTo(index, cellPitch());
}

void ListControl::scrollIndexVisible(int index) {
    const int shown = scrolls(ScrollDirection::Horizontal) ? m_columns : m_rows;
    // With 4 rows shown, index 6 scrolls to row 3, so that rows 3 to 6 are visible.
    if (index >= shown) scrollIndex(index + 1 - shown);
}

void ListControl::scrollPageIndex(int page) {
    if (m_havePage) scrollTo(page, pagePitch());
}

void ListControl::scrollTo(int steps, Vec2 pitch) {
    m_view->stopScrolling();
    const Vec2 target = pitch * static_cast<float>(steps);
    // The view takes a relative move, so the present offset is subtracted. Going sideways to step
    // 3 at a pitch of 110, from an offset of -110, gives -330 + 110 = -220.
    m_view->scrollBy(scrolls(ScrollDirection::Horizontal) ? -target.x - getScrollX() : target.y - getScrollY());
}

void ListControl::onScrollToEnd() {
    if (m_havePage) m_onScrollAction(*this);
}

void ListControl::onScrollActionEnd() {
    // The corrections read the first widget, so an empty list must skip them.
    if (!m_widgets.empty()) m_view->scrollBy(scrolls(ScrollDirection::Horizontal) ? getAdaptX() : getAdaptY());
    m_onScrollAction(*this);
}

float ListControl::getAdaptX() const {
    const long long first = ticks(m_widgets.front()->position().x);
    const long long step = ticks(m_havePage ? pagePitch().x : m_cell.width);
    // A step of zero must return here, before it is used as a divisor.
    if (step == 0 || first % step == 0) return 0;
    return pastNearerStep(std::abs(first - ticks(m_start.x)) % step, step);
}

float ListControl::getAdaptY() const {
    const long long first = ticks(m_widgets.front()->position().y);
    const long long step = ticks(m_havePage ? pagePitch().y : m_cell.height);
    if (step == 0 || first % step == 0) return 0;
    // Content that has moved up too far must come down, hence the minus: 40 past a step gives a
    // move of -40.
    return -pastNearerStep((first - ticks(getFirstWidgetPoint().y)) % step, step);
}
