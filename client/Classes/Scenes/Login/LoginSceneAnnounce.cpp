// The login server's announcement, shown over the login screen.

#include "client/Classes/Scenes/Login/LoginScene.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/KelData/Controls/UIScrollViewPlus.h"
#include "client/KelData/KelUtilities/Markup.h"
#include "client/KelData/KelUtilities/Scaling.h"

using namespace engine;

namespace {

constexpr Vec2 kBoardPlace{160, 60};
constexpr Vec2 kClosePlace{892, 521};
constexpr int kCloseZ = 3;
constexpr Rect kView{{0, 50}, {840, 430}};
constexpr float kTextLeft = 80;
// Text starting at 80 and 750 wide ends at 830, which leaves 10 free in the view's width of 840.
constexpr float kTextWidth = 750;
constexpr int kTextZ = 10;
constexpr Size kFootMargin{10, 10};

// The fonts are registered before the RichText is built, because its markup refers to them by
// name. The page then takes its height from the finished text.
void addScrollingText(Widget& board, const std::string& html) {
    // The announcement's markup names these two.
    KelUtilities::registerOutlinedFont("F1", 30);
    KelUtilities::registerOutlinedFont("F2", 24);

    auto& view = board.add<UIScrollViewPlus>(kView.size);
    view.setPosition(kView.origin);

    auto& page = view.add<Panel>();
    auto& text = page.addChild(make<NodeContainer>(), kTextZ).add<RichText>(html, kTextWidth);
    text.setPosition({kTextLeft, 0});
    page.setSize({kView.size.width, text.size().height});
    // Aligns the top of the page with the top of the view: a text 600 high puts the page at 430 -
    // 600 = -170, and one 100 high at 330.
    page.setPosition({0, kView.size.height - text.size().height});
    // An empty panel just below the page, at -180 in the first example, extends the content by 10
    // beneath the last line.
    view.add<Panel>(kFootMargin).setPosition(page.position() - Vec2{0, kFootMargin.height});
}

}  // namespace

void LoginScene::createLoginAnnounce(const std::string& html) {
    if (html.empty()) return;

    auto& cover = getUILayer().add<Panel>(kLayoutSize);
    cover.onTap({this, &LoginScene::onCloseAnnouncePanel});
    KelUtilities::autoScale(cover);

    auto& board = cover.add<Panel>();
    board.setPosition(kBoardPlace);
    auto& paper = board.add<ImageView>("zjm_gg_bjk.png");
    paper.setAnchor({0, 0});
    // The paper takes the touches on the board; otherwise a tap beside the text would reach the
    // cover and close the announcement.
    paper.setTouchable(true);
    board.setSize(paper.size());

    auto& close = board.addChild(make<Button>("gb.png", "gb_p.png"), kCloseZ);
    close.setName("Button_announce_gb");
    close.setPosition(kClosePlace);
    close.onRelease({this, &LoginScene::onAnnouceGbButtonReleaseEvent});

    addScrollingText(board, html);
    resetLastStages();
}

void LoginScene::onCloseAnnouncePanel(Widget& panel) {
    panel.remove();
}

void LoginScene::onAnnouceGbButtonReleaseEvent(Widget& button) {
    // The button sits in the board and the board in the cover, so two steps up reach the cover.
    // Another layer between them would need another step.
    onCloseAnnouncePanel(*button.parentWidget()->parentWidget());
}
