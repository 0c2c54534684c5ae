#include "client/KelData/Controls/ListControl.h"
#include "client/KelData/Controls/UIScrollViewPlus.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/gui/Gui.h"
#include "tests/support/GuiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float kPitch = 119;
constexpr float kPage = 5 * kPitch;

/// Five cells by five fill the view exactly.
class List : public GuiTest {
protected:
    void open(int cells, ScrollDirection direction = ScrollDirection::Vertical, bool paged = false) {
        layer().removeChildren();
        UIExtScrollView& view = UIExtScrollView::addTo(layer(), {{60, 60}, {586, 586}}, direction);
        const bool runsSideways = direction == ScrollDirection::Horizontal && !paged;
        const auto order = runsSideways ? E_LISTCONTROL_DIR::ColumnsFirst : E_LISTCONTROL_DIR::RowsFirst;
        m_list = ListControl::create(view, {.gap = {9, 9}, .order = order, .paged = paged});
        m_list->addCellReleaseEvent([this] { m_events.emplace_back("select"); });
        m_list->addCellLongPressEvent([this] { m_events.emplace_back("press"); });
        m_list->addCellMoveEvent([this] { m_events.emplace_back("move"); });
        m_list->addCellLongReleaseEvent([this] { m_events.emplace_back("long release"); });
        while (m_list->getListSize() < cells) addCell();
    }

    void addCell() {
        auto cell = make<UIItemCell>();
        cell->setBgImage("xzbk.png");
        cell->setSelectImage("xzbk_xz.png");
        adaptToWindow(*cell);
        m_list->addItemCell(cell);
    }

    UIItemCell& cell(int index) const { return *m_list->getItemCell(index); }
    Vec2 centreOf(int index) const { return cell(index).windowBounds().centre(); }

    std::vector<int> marked() const {
        std::vector<int> indices;
        for (const UIItemCell* each : m_list->cells()) {
            if (each->getSelectState()) indices.push_back(m_list->getItemCellPos(each));
        }
        return indices;
    }

    /// Rests before it lifts, so that nothing slides on.
    void dragBy(Vec2 way) {
        const Vec2 from = m_list->view().windowBounds().centre();
        finger().begin(from);
        finger().move(from + way);
        run(1);
        finger().end(from + way);
        run(1);
    }

    Ref<ListControl> m_list;
    std::vector<std::string> m_events;
};

TEST_F(List, CountsANearlyWholeCellAsFitting) {
    for (const auto& [width, columns] : {std::pair{500, 5}, {495, 5}, {489, 4}, {450, 4}, {60, 1}}) {
        m_list = make<ListControl>(layer().add<UIExtScrollView>(Size{width, 300}));
        EXPECT_FALSE(m_list->init(width, 300, 100, 100));
        ASSERT_TRUE(m_list->init(0, 300, 100, 100));
        for (int i = 0; i < columns; ++i) addCell();
        EXPECT_EQ(m_list->getCellPoint(), Vec2(0, 100)) << width;
    }
}

TEST_F(List, FillsItsViewAtAnyWindowSizeAndTurnsElasticWhenItOverflows) {
    for (const Size window : {Size{1280, 720}, Size{1920, 1080}, Size{1600, 720}}) {
        Director::shared().setFrameSize(window);
        open(25);
        const Rect last = cell(24).bgImage().windowBounds();
        EXPECT_NEAR(last.right(), m_list->view().windowBounds().right(), 0.01);
        EXPECT_NEAR(last.bottom(), m_list->view().windowBounds().bottom(), 0.01);
        EXPECT_EQ(m_list->view().moveMode(), ScrollMode::Clamped);
        addCell();
        EXPECT_EQ(m_list->view().moveMode(), ScrollMode::Elastic);
    }
}

TEST_F(List, TapsSelectOneCellAtATime) {
    open(10);
    cell(7).setSelectable(false);
    for (const int index : {3, 5, 7}) tap(centreOf(index));
    EXPECT_THAT(marked(), ElementsAre(5));
    EXPECT_EQ(m_list->getOldSelectPos(), 3);

    tap(centreOf(5));
    EXPECT_THAT(marked(), ElementsAre(5));
    EXPECT_THAT(m_events, ElementsAre("select", "select", "select"));
}

TEST_F(List, MultipleSelectionOnlyGrowsAndProtectsItsCells) {
    open(10);
    m_list->setMultySelect(true);
    for (UIItemCell* each : m_list->cells()) each->addData(1);
    for (const int index : {1, 4, 1}) tap(centreOf(index));
    m_list->delItemCell();
    EXPECT_THAT(marked(), ElementsAre(1, 4));
    EXPECT_THAT(m_events, ElementsAre("select", "select"));

    m_list->removeSelectedData();
    EXPECT_EQ(m_list->getFirstEmptyItemCell(), &cell(1));
    EXPECT_THAT(marked(), ElementsAre());
}

TEST_F(List, ALongPressSelectsNothingAndACancelledOneSwallowsNoTap) {
    open(10);
    finger().begin(centreOf(2));
    run(1);
    finger().move(centreOf(2) + Vec2{5, 0});
    finger().end(centreOf(2));
    EXPECT_THAT(std::exchange(m_events, {}), ElementsAre("press", "move", "long release"));
    EXPECT_EQ(m_list->getLongPressItemCell(), &cell(2));
    EXPECT_THAT(marked(), ElementsAre());

    finger().begin(centreOf(2));
    run(1);
    finger().end(centreOf(4));
    tap(centreOf(3));
    EXPECT_THAT(m_events, ElementsAre("press", "select"));
}

TEST_F(List, ScrollsToAnIndexAndSnapsByTheCellWithoutItsGap) {
    open(60);
    m_list->scrollIndex(5);
    m_list->scrollIndex(2);
    m_list->scrollCellLeft();
    m_list->scrollPageUp();
    EXPECT_FLOAT_EQ(m_list->getScrollY(), 2 * kPitch);
    dragBy({0, 70});
    EXPECT_NEAR(m_list->getScrollY(), 3 * 110, 0.02);
    EXPECT_THAT(marked(), ElementsAre());

    open(60, ScrollDirection::Horizontal);
    m_list->scrollIndexVisible(4);
    EXPECT_EQ(m_list->getScrollX(), 0);
    m_list->scrollIndexVisible(7);
    EXPECT_FLOAT_EQ(m_list->getScrollX(), -3 * kPitch);
}

TEST_F(List, PagesLieSideBySideAndADragSnapsToTheNearerOne) {
    open(26, ScrollDirection::Horizontal, true);
    EXPECT_EQ(cell(25).position(), Vec2(kPage, 476));
    EXPECT_EQ(m_list->getPages(), 2);
    int reportedPage = ListControl::kNone;
    m_list->addScrollActionEvent([&](ListControl& list) { reportedPage = list.getCurrentPage(); });

    for (const auto& [way, page] : {std::pair{-200, 0}, {-400, 1}, {-400, 1}, {400, 0}, {400, 0}}) {
        dragBy({way, 0});
        EXPECT_EQ(std::exchange(reportedPage, ListControl::kNone), page) << way;
    }
    m_list->scrollPageLeft();
    EXPECT_EQ(reportedPage, 1);
}

TEST_F(List, RefreshingOnALaterPageStartsAgainFromTheFirst) {
    open(27, ScrollDirection::Horizontal, true);
    m_list->scrollPageIndex(1);
    tap(centreOf(25));
    m_list->delItemCell();
    m_list->refreshList();
    EXPECT_EQ(m_list->getCurrentPage(), 0);
    EXPECT_FALSE(m_list->view().scrollRight(kPage));

    m_list->scrollPageLeft();
    tap(centreOf(25));
    EXPECT_EQ(m_list->getCurrentPage(), 1);
    EXPECT_THAT(marked(), ElementsAre(25));
}

TEST_F(List, SurvivesAStaleIndexAndHavingNoCells) {
    open(1);
    m_list->selectItemCell(0);
    m_list->delWidget();
    m_list->delWidget();
    EXPECT_EQ(m_list->getSelectItemCell(), nullptr);
    m_list->unSelect();
    m_list->scrollIndex(3);
    dragBy({0, 100});
    EXPECT_FALSE(m_list->selectItemCell(0));
}

TEST_F(List, ItsButtonsClickOnceTheSoundIsOnEvenIfItWasOffWhenTheyCame) {
    KelControls::createConfigData().songs.songSwitch = 0;
    open(0);
    auto buttonCell = make<UIItemCell>();
    buttonCell->setButtonImage("xzbk.png", "xzbk_xz.png", "xzbk.png");
    buttonCell->setImageCell(false);
    adaptToWindow(*buttonCell);
    m_list->addItemCell(buttonCell);

    tap(centreOf(0));
    g_pConfigData->songs.songSwitch = 1;
    tap(centreOf(0));
    EXPECT_THAT(m_events, ElementsAre("select", "select"));
    EXPECT_THAT(effects(), ElementsAre("aaa-click2.mp3"));
}

TEST_F(List, Picture) {
    open(40);
    int index = 0;
    for (const char* icon :
         {"sword_blue", "herb_green", "pill_red", "ingot_gold", "robe_purple", "book_white", "gem_orange"}) {
        cell(index++).setCellImage(std::string{"icon_"} + icon + ".png");
    }
    tap(centreOf(6));
    m_list->view().scrollUp(40);
    EXPECT_EQ(GuiLayer::widgetAt(cell(0).toWindow({55, 100})), nullptr);
    shot("ListControl");
}

using TextView = GuiTest;

TEST_F(TextView, ReturnsToItsStartUnlessLongContentWasPulledPastItsEnd) {
    struct Case {
        float height;
        float drag;
        float restingTop;
    };
    for (const Case each : {Case{300, 200, 430}, Case{500, 400, 500}, Case{500, -200, 430}}) {
        UIScrollViewPlus& view = layer().add<UIScrollViewPlus>(Size{840, 430});
        Panel& text = view.add<Panel>(Size{840, each.height});
        text.setPosition({0, 430 - each.height});
        int rests = 0;
        view.onScrollEnd([&rests] { ++rests; });

        drag({100, 210}, {100, 210 + each.drag});
        run(2);
        EXPECT_NEAR(text.bounds().top(), each.restingTop, 0.01);
        EXPECT_EQ(rests, 1);
        view.remove();
    }
}

}  // namespace
