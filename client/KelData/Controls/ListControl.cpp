/*
 * Places widgets on a grid inside a scroll view and keeps track of which one is selected or
 * long-pressed. `init` must fix the grid's measures first, since each added widget takes its
 * position from them and from the running count of used places. Touches on a cell arrive through
 * its touch target, are traced to the cell's index in the widget list, and end in the listeners.
 * Selection is held as indices into that list, so removing or placing widgets again has to deal
 * with them.
 */
#include "client/KelData/Controls/ListControl.h"

#include <algorithm>
#include <cmath>

#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/gui/Adapt.h"

using namespace engine;

namespace {

constexpr int kPagePanelZ = -1;
constexpr float kOverhangTolerance = 5;
constexpr const char* kClickSound = "aaa-click2.mp3";
constexpr const char* kSelectionMark = "zz";

/// Truncates, unless the next whole number is nearly reached.
int round09(float value) {
    const int whole = static_cast<int>(value);
    // 2.95 becomes 3, while 2.85 stays 2.
    return static_cast<double>(value) - whole > 0.9 ? whole + 1 : whole;
}

int cellsThatFit(float length, float cell, float gap) {
    // The last cell needs no gap after it, hence one cell is taken off first and added back. With
    // cells of 100 and gaps of 10, a length of 320 gives 220 / 110 + 1 = 3. A length of 310 gives
    // 1.91, which still rounds to 2 and so to 3 cells. The result is at least 1, because
    // `getCellPoint` divides by it.
    return cell + gap > 0 ? std::max(round09((length - cell) / (cell + gap)) + 1, 1) : 1;
}

Cleanup toCleanup(bool cleanup) {
    return cleanup ? Cleanup::Yes : Cleanup::No;
}

/// True if the widget had a mark to hide.
bool hideSelectionMark(const Widget& widget) {
    Widget* mark = widget.find(kSelectionMark);
    if (!mark || !mark->isShown()) return false;
    mark->setVisible(false);
    return true;
}

}  // namespace

Ref<ListControl> ListControl::create(UIExtScrollView& view, const Grid& grid) {
    const Vec2 factors = windowFactors();
    auto list = make<ListControl>(view, grid.order, grid.paged, grid.gap.x * factors.x, grid.gap.y * factors.y);
    // Heights are measured from the bottom, so the view's full height is its top edge.
    list->init(0, view.size().height, grid.cell.width * factors.x, grid.cell.height * factors.y);
    return list;
}

ListControl::ListControl(UIExtScrollView& view, E_LISTCONTROL_DIR dir, bool havePage, float intervalX, float intervalY)
    : m_view{&view}, m_usable{view.size()}, m_interval{intervalX, intervalY}, m_placeDir{dir}, m_havePage{havePage} {}

void ListControl::setMultySelect(bool multiSelect) {
    // Must come before the switch: `unSelect` reads the old mode to decide whether one cell or all
    // of them have to be cleared.
    unSelect();
    m_multiSelect = multiSelect;
}

bool ListControl::init(float startX, float startY, float cellWidth, float cellHeight) {
    // On failure the earlier grid, widgets and listeners stay as they were.
    if (startX >= m_view->size().width || startY <= 0) return false;
    m_start = {startX, startY};
    m_cell = {cellWidth, cellHeight};
    m_usable = {m_view->size().width - startX, startY};
    m_columns = cellsThatFit(m_usable.width, cellWidth, m_interval.x);
    m_rows = cellsThatFit(m_usable.height, cellHeight, m_interval.y);
    m_widgets.clear();
    m_placed = 0;

    m_view->onScrollEnd({this, &ListControl::onScrollActionEnd});
    m_view->onScrollToLeft({this, &ListControl::onScrollToEnd});
    m_view->onScrollToRight({this, &ListControl::onScrollToEnd});
    m_view->onScrollToTop({this, &ListControl::onScrollToEnd});
    m_view->onScrollToBottom({this, &ListControl::onScrollToEnd});
    return true;
}

void ListControl::addWidget(const Ref<Widget>& widget) {
    if (!widget) return;
    // The click is set whatever the switch says, since the sound layer silences it while the switch is off.
    widget->setChildrenButtonMusic(kClickSound);
    place(widget);
    // After `place`, but before the move mode is updated, which looks at the list's size and
    // positions.
    m_widgets.push_back(widget);
    updateMoveMode();
}

void ListControl::addItemCell(const Ref<UIItemCell>& cell) {
    if (!cell) return;
    addWidget(cell);
    // The listeners sit on the touch target and not on the cell, so the handlers reach the cell
    // through the target's parent.
    Widget& target = cell->touchTarget();
    target.onRelease({this, &ListControl::onCellSelectRelease});
    target.onMove({this, &ListControl::onCellMove});
    target.onLongClick({this, &ListControl::onCellLongPress});
    target.onCancel({this, &ListControl::onCellCancel});
}

void ListControl::clearAllWidget(bool cleanup) {
    m_view->stopScrolling();
    // The members are emptied before the first removal, and the exchanged vector keeps the widgets
    // alive until the loop is over.
    for (const Ref<Widget>& widget : std::exchange(m_widgets, {})) widget->remove(toCleanup(cleanup));
    for (const Ref<Panel>& panel : std::exchange(m_pagePanels, {})) panel->remove();
    m_placed = 0;
    m_selectedIndex = kNone;
    updateMoveMode();
}

void ListControl::delItemCell(bool cleanup) {
    // With multiple selection the index names just the cell tapped last, not the whole selection.
    if (m_multiSelect) return;
    delWidget(cleanup);
    m_selectedIndex = kNone;
}

void ListControl::delWidget(bool cleanup) {
    Widget* selected = getWidgetByPos(m_selectedIndex);
    if (!selected) return;
    selected->remove(toCleanup(cleanup));
    // The later widgets move up by one index but keep their positions, so the gap stays visible
    // until `refreshList`. The selected index now names the widget that followed, if there is one.
    m_widgets.erase(m_widgets.begin() + m_selectedIndex);
    updateMoveMode();
}

void ListControl::refreshList() {
    m_view->stopScrolling();
    m_placed = 0;
    m_selectedIndex = kNone;
    // Scrolling moves the children themselves, so the panels must return to their unscrolled
    // places along with the widgets. They are reused: `place` adds a panel only for a page that
    // has none.
    for (int page = 0; page < getPages(); ++page) m_pagePanels[page]->setPosition(pagePanelPoint(page));
    for (const Ref<Widget>& widget : m_widgets) {
        widget->remove(Cleanup::No);
        place(widget);
    }
    updateMoveMode();
}

void ListControl::removeAllData() {
    for (UIItemCell* cell : cells()) cell->removeData();
    m_selectedIndex = kNone;
}

void ListControl::removeSelectedData() {
    for (UIItemCell* cell : cells()) {
        // Goes by each cell's own state, not by the index, and so covers multiple selection as
        // well.
        if (cell->getSelectState()) cell->removeData();
    }
    m_selectedIndex = kNone;
}

Widget* ListControl::getWidgetByPos(int index) const {
    return index >= 0 && index < getListSize() ? m_widgets[index].get() : nullptr;
}

UIItemCell* ListControl::getItemCell(int index) const {
    return dynamic_cast<UIItemCell*>(getWidgetByPos(index));
}

std::vector<UIItemCell*> ListControl::cells() const {
    std::vector<UIItemCell*> cells;
    for (int index = 0; index < getListSize(); ++index) {
        if (UIItemCell* cell = getItemCell(index)) cells.push_back(cell);
    }
    return cells;
}

int ListControl::getItemCellPos(const Widget* cell) const {
    // A null pointer gives `kNone` too, since `addWidget` lets no null into the list.
    const auto found = std::ranges::find(m_widgets, cell, &Ref<Widget>::get);
    return found == m_widgets.end() ? kNone : static_cast<int>(found - m_widgets.begin());
}

int ListControl::selectedId() const {
    const UIItemCell* cell = getSelectItemCell();
    return cell ? cell->id() : 0;
}

int ListControl::getWidgetData(int index) const {
    const Widget* widget = getWidgetByPos(index);
    return widget ? widget->tag() : 0;
}

UIItemCell* ListControl::getFirstEmptyItemCell() const {
    for (UIItemCell* cell : cells()) {
        if (cell->isEmpty()) return cell;
    }
    return nullptr;
}

Vec2 ListControl::getFirstWidgetPoint() const {
    return {m_start.x, m_start.y - m_cell.height};
}

Vec2 ListControl::getCellPoint() const {
    // Paged, with 3 columns and 2 rows filled row by row, the ninth widget has `m_placed` = 8:
    // page 1, place 2, grid {2, 0}. If the view scrolls sideways, the page adds 3 columns, which
    // gives {5, 0}; if it scrolls vertically, it adds 2 rows, which gives {2, 2}.
    const int page = m_havePage ? m_placed / cellsPerPage() : 0;
    const int place = m_placed - page * cellsPerPage();
    glm::ivec2 grid = m_placeDir == E_LISTCONTROL_DIR::RowsFirst ? glm::ivec2{place % m_columns, place / m_columns}
                                                                 : glm::ivec2{place / m_rows, place % m_rows};
    grid += scrolls(ScrollDirection::Vertical) ? glm::ivec2{0, page * m_rows} : glm::ivec2{page * m_columns, 0};
    // Rows count downwards while y grows upwards, hence the minus.
    return getFirstWidgetPoint() + Vec2{grid.x, -grid.y} * cellPitch();
}

void ListControl::place(const Ref<Widget>& widget) {
    widget->setPosition(getCellPoint());
    m_view->addChild(widget);
    // Uses the count before this widget. With 6 places to a page, the seventh widget has 6 / 6 = 1
    // and opens the second page.
    const int page = m_placed++ / cellsPerPage();
    if (!m_havePage || page < getPages()) return;
    m_pagePanels.push_back(make<Panel>(m_usable));
    m_view->addChild(m_pagePanels.back(), kPagePanelZ).setPosition(pagePanelPoint(page));
}

Vec2 ListControl::pagePanelPoint(int page) const {
    const Vec2 step =
        scrolls(ScrollDirection::Vertical) ? Vec2{0, -pagePitch().y} : Vec2{m_usable.width + m_interval.x, 0};
    return Vec2{m_start.x, 0} + step * static_cast<float>(page);
}

void ListControl::updateMoveMode() {
    m_view->setMoveMode(overflowsView() ? ScrollMode::Elastic : ScrollMode::Clamped);
}

bool ListControl::overflowsView() const {
    // The count alone is not enough: after removals, a few widgets may still lie far out, so their
    // positions are checked as well.
    if (getListSize() > cellsPerPage()) return true;
    if (m_widgets.empty()) return false;
    // Measuring from the first widget cancels out any scrolling, which shifts them all alike.
    const Vec2 first = m_widgets.front()->position();
    return std::any_of(m_widgets.begin() + 1, m_widgets.end(), [&](const Ref<Widget>& widget) {
        const Vec2 point = widget->position();
        return first.x + m_usable.width < point.x ||
               first.y + m_cell.height - m_usable.height > point.y + kOverhangTolerance;
    });
}

bool ListControl::selectWidget(const Widget* widget) {
    const int index = getItemCellPos(widget);
    if (index == kNone) return false;
    m_oldSelectedIndex = std::exchange(m_selectedIndex, index);
    return true;
}

bool ListControl::selectItemCell(int index) {
    UIItemCell* cell = getItemCell(index);
    // Runs the same path as a finger, so a cell that is not selectable is still refused, although
    // the result is true.
    if (cell) onCellSelectRelease(cell->touchTarget());
    return cell != nullptr;
}

void ListControl::unSelect() {
    if (m_selectedIndex == kNone) return;
    const UIItemCell* selected = getSelectItemCell();
    for (UIItemCell* cell : cells()) {
        if (m_multiSelect || cell == selected) cell->setSelectState(false);
    }
    m_selectedIndex = kNone;
}

void ListControl::unSelectWigdets() {
    for (const Ref<Widget>& widget : m_widgets) hideSelectionMark(*widget);
    m_selectedIndex = kNone;
}

void ListControl::emptySelectWigdets() {
    for (const Ref<Widget>& widget : m_widgets) {
        // Only widgets whose mark was showing lose their item; the others are left untouched.
        if (!hideSelectionMark(*widget)) continue;
        for (const char* name : {"ItemImageView", "QualityImageView", "CountLabel", "LVLabel"}) {
            if (Widget* part = widget->find(name)) part->setVisible(false);
        }
        if (auto* cell = dynamic_cast<UIItemCell*>(widget.get())) cell->removeData();
    }
    m_selectedIndex = kNone;
}

void ListControl::onCellSelectRelease(Widget& touched) {
    KEL_LOG("ListControl::onCellSelectRelease");
    // The release that ends a long press goes to its own listener and selects nothing.
    if (std::exchange(m_longPressActive, false)) return m_onLongRelease(*this);

    auto* cell = dynamic_cast<UIItemCell*>(touched.parent());
    // With multiple selection, a second tap on a selected cell neither deselects it nor calls the
    // listener again.
    if (!cell || !cell->isSelectable() || (m_multiSelect && cell->getSelectState())) return;
    if (!selectWidget(cell)) return;

    UIItemCell* before = m_multiSelect ? nullptr : getItemCell(m_oldSelectedIndex);
    // The old cell is cleared before the new one is set. When the selected cell is tapped again
    // both are the same, and the other order would leave it unselected.
    if (before) before->setSelectState(false);
    cell->setSelectState(true);
    m_onRelease(*this);
}

void ListControl::onCellLongPress(Widget& touched) {
    KEL_LOG("ListControl::onCellLongPress");
    m_longPressActive = true;
    // The index outlives the press, so that the long release listener can still ask for the cell.
    m_longPressIndex = getItemCellPos(touched.parentWidget());
    m_onLongPress(*this);
}

void ListControl::onCellMove() {
    if (m_longPressActive) m_onMove(*this);
}

void ListControl::onCellCancel() {
    // A cancelled long press ends without a call to the long release listener.
    m_longPressActive = false;
}
