#pragma once

#include <vector>

#include "client/KelData/Controls/UIExtScrollView.h"
#include "client/KelData/Controls/UIItemCell.h"

enum class E_LISTCONTROL_DIR { RowsFirst = 0, ColumnsFirst = 1 };

/// Lays widgets out as a grid in a scroll view, in pages if asked, and handles selection, long press and snapping.
/// The screen owns it. All lengths are in the view's units, which are the window's once the view is adapted.
class ListControl : public engine::Object {
public:
    using Listener = engine::Callback<ListControl&>;

    static constexpr int kNone = -1;

    /// The shape of a list, in design units.
    struct Grid {
        engine::Size cell = UIItemCell::kSize;
        engine::Vec2 gap{0, 0};
        E_LISTCONTROL_DIR order = E_LISTCONTROL_DIR::RowsFirst;
        bool paged = false;
    };

    /// The usual list, ready for cells: it starts at the top left of an adapted view, with the grid scaled to the
    /// window.
    static engine::Ref<ListControl> create(UIExtScrollView& view, const Grid& grid);

    explicit ListControl(UIExtScrollView& view, E_LISTCONTROL_DIR dir = E_LISTCONTROL_DIR::RowsFirst,
                         bool havePage = false, float intervalX = 0, float intervalY = 0);

    void setPlaceDir(E_LISTCONTROL_DIR dir) { m_placeDir = dir; }
    void setHavePage(bool havePage) { m_havePage = havePage; }
    void setInterval(float intervalX, float intervalY) { m_interval = {intervalX, intervalY}; }
    void setMultySelect(bool multiSelect);
    /// Sets the grid's top left corner and its cell size. False when that corner is outside the view.
    bool init(float startX, float startY, float cellWidth, float cellHeight);

    UIExtScrollView& view() const { return *m_view; }

    // Events

    /// A tap has selected a cell.
    void addCellReleaseEvent(Listener listener) { m_onRelease = std::move(listener); }
    void addCellLongPressEvent(Listener listener) { m_onLongPress = std::move(listener); }
    /// The finger moves during a long press.
    void addCellMoveEvent(Listener listener) { m_onMove = std::move(listener); }
    void addCellLongReleaseEvent(Listener listener) { m_onLongRelease = std::move(listener); }
    /// A page was turned, an end of a paged list reached, or a drag has snapped.
    void addScrollActionEvent(Listener listener) { m_onScrollAction = std::move(listener); }

    // Adding and removing. Widgets are placed by their position, so adapt them before adding.

    void addWidget(const engine::Ref<engine::Widget>& widget);
    /// Adds the cell and listens to its touch target, so choose between image and button cell first.
    void addItemCell(const engine::Ref<UIItemCell>& cell);
    void clearAllWidget(bool cleanup = true);
    void delAllItemCell(bool cleanup = true) { clearAllWidget(cleanup); }
    /// Removes the selected cell of a list with single selection.
    void delItemCell(bool cleanup = true);
    /// Removes the selected widget, and leaves the selected index as it is.
    void delWidget(bool cleanup = true);
    /// Places every widget again from the start, and forgets the selected index.
    void refreshList();
    void removeAllData();
    void removeSelectedData();

    // Queries. An index out of range gives null.

    int getListSize() const { return static_cast<int>(m_widgets.size()); }
    engine::Widget* getWidgetByPos(int index) const;
    UIItemCell* getItemCell(int index) const;
    /// Every widget that is a cell, in list order.
    std::vector<UIItemCell*> cells() const;
    int getItemCellPos(const engine::Widget* cell) const;
    /// The widget's tag, or 0.
    int getWidgetData(int index) const;
    UIItemCell* getFirstEmptyItemCell() const;
    UIItemCell* getSelectItemCell() const { return getItemCell(m_selectedIndex); }
    UIItemCell* getLongPressItemCell() const { return getItemCell(m_longPressIndex); }
    /// The id of the selected cell, or 0.
    int selectedId() const;
    int getSelectPos() const { return m_selectedIndex; }
    int getOldSelectPos() const { return m_oldSelectedIndex; }

    /// Where the first widget lies before any scrolling.
    engine::Vec2 getFirstWidgetPoint() const;
    /// Where the next widget goes.
    engine::Vec2 getCellPoint() const;
    float getScrollX() const { return scrollOffset().x; }
    float getScrollY() const { return scrollOffset().y; }
    int getPages() const { return static_cast<int>(m_pagePanels.size()); }
    /// `kNone` when the list is not paged, or lies between two pages.
    int getCurrentPage() const { return m_havePage ? calCurrentPage() : kNone; }

    // Selection

    /// Records the selection without showing it.
    bool selectWidget(const engine::Widget* widget);
    /// Acts as a tap on the cell, the release listener included.
    bool selectItemCell(int index);
    bool selectItemCell(const UIItemCell& cell) { return selectItemCell(getItemCellPos(&cell)); }
    void unSelect();
    /// For widgets whose selection mark is a child named "zz": hides every mark.
    void unSelectWigdets();
    /// For the same widgets: hides mark and item of each marked one, and drops its record if it is a cell.
    void emptySelectWigdets();

    // Scrolling. The directions are those of the content; a call that does not suit the list does nothing.

    void scrollCellUp() { scrollCell(engine::ScrollDirection::Vertical, 1); }
    void scrollCellDown() { scrollCell(engine::ScrollDirection::Vertical, -1); }
    void scrollCellLeft() { scrollCell(engine::ScrollDirection::Horizontal, -1); }
    void scrollCellRight() { scrollCell(engine::ScrollDirection::Horizontal, 1); }
    void scrollPageUp() { scrollPage(engine::ScrollDirection::Vertical, 1); }
    void scrollPageDown() { scrollPage(engine::ScrollDirection::Vertical, -1); }
    void scrollPageLeft() { scrollPage(engine::ScrollDirection::Horizontal, -1); }
    void scrollPageRight() { scrollPage(engine::ScrollDirection::Horizontal, 1); }
    /// Makes that row or column the first one shown.
    void scrollIndex(int index);
    /// Makes that row or column the last one shown, unless it is among the first that fit.
    void scrollIndexVisible(int index);
    void scrollPageIndex(int page);

private:
    void place(const engine::Ref<engine::Widget>& widget);
    engine::Vec2 pagePanelPoint(int page) const;
    void updateMoveMode();
    bool overflowsView() const;
    int cellsPerPage() const { return m_columns * m_rows; }

    void onCellSelectRelease(engine::Widget& touched);
    void onCellLongPress(engine::Widget& touched);
    void onCellMove();
    void onCellCancel();

    bool scrolls(engine::ScrollDirection direction) const { return m_view->direction() == direction; }
    engine::Vec2 cellPitch() const;
    engine::Vec2 pagePitch() const;
    engine::Vec2 scrollOffset() const;
    int calCurrentPage() const;
    void scrollCell(engine::ScrollDirection direction, float sign);
    void scrollPage(engine::ScrollDirection direction, float sign);
    void scrollTo(int steps, engine::Vec2 pitch);
    void onScrollToEnd();
    void onScrollActionEnd();
    float getAdaptX() const;
    float getAdaptY() const;

    engine::Ref<UIExtScrollView> m_view;
    std::vector<engine::Ref<engine::Widget>> m_widgets;
    /// Empty panels that give the view the extent of whole pages.
    std::vector<engine::Ref<engine::Panel>> m_pagePanels;

    engine::Vec2 m_start;
    engine::Size m_cell;
    engine::Size m_usable;
    engine::Vec2 m_interval;
    E_LISTCONTROL_DIR m_placeDir;
    bool m_havePage;
    int m_columns = 1;
    int m_rows = 1;
    /// Grid places used up, which a removal does not give back before `refreshList`.
    int m_placed = 0;

    bool m_multiSelect = false;
    int m_selectedIndex = kNone;
    int m_oldSelectedIndex = kNone;
    bool m_longPressActive = false;
    int m_longPressIndex = kNone;

    Listener m_onRelease;
    Listener m_onLongPress;
    Listener m_onMove;
    Listener m_onLongRelease;
    Listener m_onScrollAction;
};
