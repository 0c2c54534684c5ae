// The world chat: a ticker at the foot of the hub, and the panel that slides in over it.

#include <algorithm>
#include <ranges>

#include "client/Classes/Scenes/MainScene/ChatLine.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/KelData/Controls/UIScrollViewPlus.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Markup.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Network/KelNetworkUnreliableControl.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace KelUtilities;

namespace {

// Limits both the stored messages and the history that a rebuild shows.
constexpr std::size_t kMessagesKept = 50;
// Counted in bytes: a common Chinese character takes three in UTF-8, so about 60 of them fit.
constexpr std::size_t kLongestLineBytes = 180;
// Appending leaves the oldest lines in the label, so a rebuild from the stored messages has to
// trim it now and then.
constexpr int kAppendsBeforeRebuild = 50;
constexpr int kChatZ = BaseScene::kGuideZ;
constexpr float kChatFontSize = 24;
/// The chat numbers its tags on the hub's counter, but starts again sooner than the screen's own requests.
constexpr unsigned kLastChatRequestNumber = 65500;

constexpr std::size_t kTickerLines = 2;
constexpr int kTickerQuietPolls = 10;
constexpr Vec2 kTickerPosition{440, 25};
constexpr float kTickerScale = 0.8f;
constexpr float kTickerCrop = 5;
constexpr Vec2 kTickerTextPosition{72, 3};
constexpr float kTickerTextWidth = 400;
constexpr int kTickerTextZ = 2;

constexpr Vec2 kPanelAway{-1280, 0};
constexpr float kSlideSeconds = 0.2f;
constexpr Vec2 kChannelTabPosition{117, 644};
constexpr Vec2 kClosePosition{1229, 666};
constexpr Vec2 kSendPosition{1146, 47};
constexpr Vec2 kFieldPosition{550, 40};
constexpr Size kFieldSize{1020, 50};
constexpr float kFieldFontSize = 30;
constexpr Vec2 kViewPosition{0, 100};
constexpr Size kViewSize{1270, 510};
constexpr float kTextIndent = 15;
constexpr float kTextWidth = kViewSize.width - kTextIndent;

Button& addButton(Node& parent, const std::string& picture, Vec2 position) {
    auto& button = parent.add<Button>(picture + ".png", picture + "_p.png");
    button.setName("chat_" + picture);
    button.setPosition(position);
    return button;
}

RichText& addChatText(Node& parent, const char* name, Vec2 position, float width, int z = 0) {
    // getMsgHtml() names this font in its markup, so it is registered before the label gets any
    // text.
    registerOutlinedFont(kChatFont, kChatFontSize);
    auto& container = parent.addChild(make<NodeContainer>(), z);
    container.setPosition(position);
    auto& text = container.add<RichText>("", width);
    text.setName(name);
    return text;
}

}  // namespace

void MainScene::createChatTicker() {
    auto& ticker = getRootWidget().addChild(make<Panel>(), kChatZ);
    auto& band = ticker.add<ImageView>("zjm_xxk02.png");
    band.setName("chat_ticker");
    band.setAnchor({0, 0});
    band.setScale(kTickerScale);
    band.onTap({this, &MainScene::onSmallChatReleaseEvent});
    m_pSmallChatLabel = &addChatText(ticker, "chat_latest", kTickerTextPosition, kTickerTextWidth, kTickerTextZ);

    // Set after the band has been scaled, because the ticker takes its size from the band's
    // bounds. Clipping then cuts off text that runs past it.
    ticker.setPosition(kTickerPosition);
    ticker.setSize({band.bounds().size.width, band.bounds().size.height - kTickerCrop});
    ticker.setClipping(true);
    adaptToWindow(ticker);
}

void MainScene::createChatPanel() {
    m_pChatPanel = &getUILayer().addChild(make<Panel>(kLayoutSize), kChatZ);
    // Waits out of sight to the left, one layout width away, until the ticker is tapped.
    m_pChatPanel->setPosition(kPanelAway);
    m_pChatPanel->setVisible(false);

    auto& background = m_pChatPanel->add<ImageView>("ltjm_bjk.jpg");
    background.setAnchor({0, 0});
    background.setTouchable(true);
    addButton(*m_pChatPanel, "ltjm_sj", kChannelTabPosition);
    addButton(*m_pChatPanel, "gb", kClosePosition).onRelease({this, &MainScene::onHideChatReleaseEvent});
    addButton(*m_pChatPanel, "ltjm_fs", kSendPosition).onRelease({this, &MainScene::onSendReleaseEvent});

    m_pChatTextField = &m_pChatPanel->add<TextField>("在此输入聊天内容", kFieldFontSize, kFieldSize);
    m_pChatTextField->setName("chat_field");
    m_pChatTextField->setPosition(kFieldPosition);
    m_pChatTextField->onSubmit({this, &MainScene::onSendReleaseEvent});

    createChatView();
    adaptToWindow(*m_pChatPanel);
}

void MainScene::createChatView() {
    m_pChatScrollView = &m_pChatPanel->add<UIScrollViewPlus>(kViewSize);
    m_pChatScrollView->setPosition(kViewPosition);

    // Starts without height at the top edge of the view; placeChatText() sizes and moves it as
    // text comes in.
    m_pChatContentPanel = &m_pChatScrollView->add<Panel>(Size{kViewSize.width, 0});
    m_pChatContentPanel->setPosition({0, kViewSize.height});
    m_pChatLabel = &addChatText(*m_pChatContentPanel, "chat_history", {kTextIndent, 0}, kTextWidth);

    // Sits one unit below the content panel, and placeChatText() moves the two together.
    m_pChatTailPanel = &m_pChatScrollView->add<Panel>(Size{1, 1});
    m_pChatTailPanel->setPosition({0, -1});
}

// Requests and replies

void MainScene::updateChatMsgSchedule() {
    // The id is "0" until a first message has arrived, then that of the last one received.
    sendChatRequest({MsgGetChatList, m_strLastMsgId});
}

void MainScene::onSendReleaseEvent() {
    const std::string& typed = m_pChatTextField->text();
    // Both checks return before the field is emptied, so the player can correct a refused line.
    if (typed.size() > kLongestLineBytes) return ShowExcepMessage("抱歉，聊天文字过长！");
    if (typed.empty()) return ShowExcepMessage("抱歉，不能发送空的信息");

    PostChatInfoData line;
    line.channelid = kWorldChannel;
    line.content = removeTagStr(typed);
    sendChatRequest(urlParams{MsgSendChat}.addUrlParam("1", line.serialize()));
    // `typed` refers to the field's own text, so the field may be emptied only after the line has
    // been built from it.
    m_pChatTextField->setText({});
}

// Chat bypasses ask() and has a reply handler of its own, so its requests never enter m_awaited
// and cannot upset the order kept there.
void MainScene::sendChatRequest(const urlParams& params) {
    NETWORK_UNRELIABLE_CONTROL_NS::KelNetworkUnreliableControl::sharedNetworkControl().getNetworkData(
        params.getUrl(), this, {this, &MainScene::processChatNetworkData},
        nextRequestTag(params, kLastChatRequestNumber), params.getToken());
}

void MainScene::processChatNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (!reply.result.empty() && showIfRefused(reply)) return KEL_LOG("request error!");
    // The reply to a sent line ends here; the line itself shows up once a poll brings it back.
    if (reply.code() != MsgGetChatList) return;

    GetChatInfoData chat;
    chat.DeSerialize(reply.getParamStr(1));
    const std::size_t newCount = storeChatMessages(chat.msglist);
    // The panel counts as hidden until it has finished sliding in, so a reply that comes during
    // the slide still updates the ticker.
    if (m_bChatHidden) return updateChatTicker(newCount);
    updateChatPanel(newCount);
}

/// Gives the number of new messages that are kept.
std::size_t MainScene::storeChatMessages(const std::vector<Msglist>& messages) {
    // Taken from the last message even if it is a duplicate. An empty reply keeps the old id.
    if (!messages.empty()) m_strLastMsgId = messages.back().msgid;

    std::size_t newCount = 0;
    for (const Msglist& message : messages) {
        // Polls that were queued behind a slow reply all bring the same messages.
        if (std::ranges::count(m_chatMsgList, message.msgid, &Msglist::msgid) > 0) continue;
        m_chatMsgList.push_back(message);
        ++newCount;
    }
    while (m_chatMsgList.size() > kMessagesKept) m_chatMsgList.pop_front();
    // If 60 new messages arrive at once, the 10 oldest are dropped again and 50 is returned.
    return std::min(newCount, kMessagesKept);
}

// Showing the messages

std::string MainScene::lastChatLines(std::size_t count) const {
    // The inner minimum keeps the unsigned subtraction from wrapping: with 30 messages stored, a
    // count of 2 skips 28 and a count of 50 skips none.
    const std::size_t older = m_chatMsgList.size() - std::min(count, m_chatMsgList.size());
    std::string lines;
    for (const Msglist& message : m_chatMsgList | std::views::drop(older)) lines += getMsgHtml(message);
    return lines;
}

void MainScene::updateChatTicker(std::size_t newCount) {
    if (newCount > 0) {
        m_pSmallChatLabel->setText(lastChatLines(std::min(newCount, kTickerLines)));
        m_nSmallChatIdleCount = 0;
    } else if (m_bSmallChatShowLast) {
        m_pSmallChatLabel->setText(lastChatLines(1));
    }
    m_bSmallChatShowLast = false;

    // New text sets the counter to 0 and this step makes it 1 in the same call. Ten quiet polls
    // raise it to 11, and the eleventh clears the text, roughly eleven seconds after the message
    // at one poll a second.
    if (m_nSmallChatIdleCount <= kTickerQuietPolls) {
        ++m_nSmallChatIdleCount;
    } else {
        m_pSmallChatLabel->setText({});
    }
}

// Runs on each chat reply while the panel is open. The first run after opening rebuilds the
// history even without new messages; later ones do nothing unless something new has come.
void MainScene::updateChatPanel(std::size_t newCount) {
    const bool justOpened = std::exchange(m_bChatRebuild, false);
    if (newCount == 0 && !justOpened) return;

    // The counter passes this test from 0 to 50, so 51 updates are appended and the next one
    // rebuilds the label and starts over.
    if (!justOpened && m_nChatAppendCount <= kAppendsBeforeRebuild) {
        m_pChatLabel->appendText(lastChatLines(newCount));
        ++m_nChatAppendCount;
    } else {
        m_pChatLabel->setText(lastChatLines(kMessagesKept));
        m_nChatAppendCount = 0;
    }
    placeChatText(justOpened);
}

/// A short text hangs from the top of the view; a long one stays where the player has scrolled it unless `showNewest`.
void MainScene::placeChatText(bool showNewest) {
    const float height = m_pChatLabel->size().height;
    m_pChatContentPanel->setSize(autoSize(kTextWidth, height));
    // In design units, a text 200 high puts the content panel at 510 - 200 = 310 and the tail at
    // 309, so its top meets the view's. A text 800 high slides to 0 and -1 when the newest lines
    // are wanted, which brings its end to the bottom of the view.
    for (const auto& [panel, bottom] : {std::pair{m_pChatContentPanel, 0.0f}, {m_pChatTailPanel, -1.0f}}) {
        // A slide still running from an earlier call would go on moving the panel away from the
        // position set below.
        panel->stopActions();
        if (height <= kViewSize.height) {
            panel->setPosition(autoPoint(0, bottom + kViewSize.height - height));
        } else if (showNewest) {
            panel->run(act::moveTo(kSlideSeconds, autoPoint(0, bottom)));
        }
    }
}

void MainScene::onSmallChatReleaseEvent() {
    // Cancels a closing slide, whose final hide would otherwise make the panel vanish after it was
    // opened again.
    m_pChatPanel->stopActions();
    m_pChatPanel->setVisible(true);
    m_pChatPanel->run(
        act::sequence(act::moveTo(kSlideSeconds, {0, 0}), act::call({this, &MainScene::onMoveSequenceCompleted})));
}

// Called at the end of the opening slide. From then on replies go to the panel, and the first of
// them rebuilds the history and scrolls to the newest line.
void MainScene::onMoveSequenceCompleted() {
    m_bChatHidden = false;
    m_bChatRebuild = true;
}

void MainScene::onHideChatReleaseEvent() {
    // Also cancels an opening slide together with its closing call to onMoveSequenceCompleted(),
    // which would otherwise mark the panel as shown after it was closed.
    m_pChatPanel->stopActions();
    m_pChatPanel->run(act::sequence(act::moveTo(kSlideSeconds, autoPoint(kPanelAway)), act::hide()));
    // Set at once and not after the slide, so that the next reply already goes to the ticker.
    m_bChatHidden = true;
    m_bSmallChatShowLast = true;
}
