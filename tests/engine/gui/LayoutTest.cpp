/*
 * Checks the path of a layout from JSON text to widgets. The text is first read into a flat list
 * of definitions, from which a widget tree is then built, optionally adapted to the window size.
 * Damaged input shows up as a reported error and a null widget, so the tests look at both.
 */
#include "engine/gui/Gui.h"
#include "tests/support/GuiTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Layout : public GuiTest {
protected:
    // Wraps a tree in a complete file with a 1280 x 720 design. The name given here is the one
    // that the error checks look for.
    static allWdgDefinition read(const std::string& tree, const std::string& version = "1.0.0.0") {
        allWdgDefinition defs;
        widgetDefsFromJsonText("Sample.json",
                               R"({"designWidth": 1280, "designHeight": 720, "version": ")" + version +
                                   R"(", "widgetTree": )" + tree + "}",
                               defs);
        return defs;
    }
};

// Two widgets are called "note", a hidden label inside the button and a page, so a lookup has to
// depend on where it starts.
constexpr const char* kTree = R"({"classname": "Panel", "options": {"name": "root"}, "children": [
    {"classname": "Panel", "options": {"name": "box", "x": 100, "y": 200, "width": 400, "height": 300}, "children": [
        {"classname": "Button", "options": {"name": "ok", "x": 40, "y": 20, "width": 80, "height": 40, "tag": -7},
         "children": [{"classname": "Label", "options": {"name": "note", "text": "内", "x": 10, "visible": false}}]}]},
    {"classname": "PageView", "options": {"name": "pages", "width": 50, "height": 50}, "children": [
        {"classname": "Panel", "options": {"name": "note"}}, {"classname": "Panel", "options": {"name": "second"}}]}]})";

TEST_F(Layout, IsReadParentsFirstAndCanBeBuiltManyTimes) {
    allWdgDefinition defs = read(kTree);

    std::vector<std::pair<int, int>> kindsAndParents;
    for (const wdgDefinition& def : defs.definitions)
        kindsAndParents.emplace_back(static_cast<int>(def.kind), def.parent);
    // Each pair is a kind and the index of the parent's definition, -1 for the root. The order is
    // depth first: the label at index 3 points to the button at 2, and the page view at 4 back to
    // the root.
    EXPECT_THAT(kindsAndParents,
                ElementsAre(Pair(14, -1), Pair(14, 0), Pair(3, 1), Pair(8, 2), Pair(20, 0), Pair(14, 4), Pair(14, 4)));

    // Building twice from the same definitions shows that the first build does not use them up.
    for (const Ref<Widget>& root : {widgetFromDefs(defs), widgetFromDefs(defs)}) {
        EXPECT_EQ(root->size(), kLayoutSize);
        EXPECT_EQ(root->button("ok").parent(), root->find("box"));
        EXPECT_EQ(root->pageView("pages").panel("second").position(), Vec2(50, 0));
    }

    defs.clear();
    // Cleared definitions still count as ready but hold nothing to build, so the result is null.
    EXPECT_TRUE(defs.ready);
    EXPECT_FALSE(widgetFromDefs(defs));
}

TEST_F(Layout, VersionsBelow250AreTheOldFormat) {
    // An empty version counts as old too.
    EXPECT_TRUE(read(kTree, "").oldFormat);
    EXPECT_TRUE(read(kTree, "0.2.4.9").oldFormat);
    EXPECT_FALSE(read(kTree, "0.2.5.0").oldFormat);
}

TEST_F(Layout, ADamagedFileGivesAnErrorThatNamesItAndNoWidget) {
    // The cases go from broken syntax to values of the wrong type deep in the tree. Each must give
    // a single error and no half-built widget.
    for (const char* tree : {"{", "7", R"({"classname": []})", R"({"classname": "Panel", "children": [3]})",
                             R"({"classname": "Label", "options": {"x": "left"}})",
                             R"({"classname": "Label", "options": {"color": "red"}})"}) {
        EXPECT_FALSE(widgetFromDefs(read(tree))) << tree;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Sample.json"))) << tree;
    }
    EXPECT_FALSE(loadLayout("Absent.json"));
    EXPECT_THAT(takeErrors(), ElementsAre("read json file[Absent.json] error!"));
}

TEST_F(Layout, AdaptingResizesPanelsAndScalesEverythingElseOnce) {
    for (const Size window : {Size{1920, 1080}, Size{1600, 720}}) {
        Director::shared().setFrameSize(window);
        // The factors are 1.5 and 1.5 for the first window, 1.25 and 1 for the second, so mixing
        // up the axes would show.
        const Vec2 by{window.width / 1280, window.height / 720};
        const Ref<Widget> root = createWidgetFromDefsWithAdapt(true, false, read(kTree));

        EXPECT_EQ(root->size(), window);
        EXPECT_EQ(root->panel("box").scale(), Vec2(1, 1));
        EXPECT_EQ(root->panel("box").size(), Size(400 * by.x, 300 * by.y));
        // The button is centred on its position: 100 + 40 - 80 / 2 = 100 across and 200 + 20 - 40
        // / 2 = 200 up, before scaling.
        EXPECT_EQ(root->button("ok").windowBounds().origin, Vec2(100, 200) * by);
        EXPECT_EQ(root->button("ok").windowBounds().size, Size(80 * by.x, 40 * by.y));
        // 100 + 40 + 10 + 1 = 151 and 200 + 20 + 1 = 221. The label inherits the button's scale,
        // and scaling it again would move this point.
        EXPECT_EQ(root->panel("box").label("note").toWindow({1, 1}), Vec2(151, 221) * by);
    }
}

TEST_F(Layout, LookupsFindHiddenWidgetsAndSurviveMissingOnes) {
    Widget& root = layer().addChild(widgetFromDefs(read(kTree)));

    EXPECT_EQ(layer().find("root"), &root);
    EXPECT_EQ(layer().findByTag(-7), root.find("ok"));
    EXPECT_NE(root.widget("box").find("note"), root.widget("pages").find("note"));
    EXPECT_EQ(layer().find("absent"), nullptr);

    // A failed lookup still returns a widget that can be used without effect, and it reports an
    // error. The plain find above returns null and reports nothing.
    layer().label("absent").setText(42);
    // Asking for the button as an image must not touch the real button, which stays visible.
    root.widget("box").image("ok").setVisible(false);
    EXPECT_TRUE(root.button("ok").isVisible());
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("Sample.json"), HasSubstr("absent")),
                                          AllOf(HasSubstr("Sample.json"), HasSubstr("another kind"))));
}

}  // namespace
}  // namespace engine
