// What the server keeps up to date on the hub: the marquee, the mail mark, the festival buttons and the counters.

#include <algorithm>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Chapters/ChapterChain.h"
#include "client/Classes/Scenes/Endless/EndlessChallengesScene.h"
#include "client/Classes/Scenes/Festival/FestivalScene.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace KelUtilities;

namespace {

// The marquee's parts are found by these names, so the scene keeps no pointers to them.
constexpr char kMarquee[] = "announce_panel";
constexpr char kMarqueeText[] = "announce_content";
constexpr Vec2 kMarqueePosition{158.5f, 497};
constexpr Size kMarqueeSize{963, 60};
// The panel's right edge at half height, x = 963 and y = 30. With the text anchored at its left
// middle, it starts just outside the clipped area.
constexpr Vec2 kMarqueeEntry{kMarqueeSize.width, kMarqueeSize.height / 2};
constexpr float kMarqueeFontSize = 26;
/// In design units a second.
constexpr float kMarqueeSpeed = 120;
constexpr float kMarqueeEase = 0.5f;
// Counted down by cutDownAnnounce, which is scheduled at one-second intervals.
constexpr int kSecondsBetweenAnnounces = 60;

/// The places of the server's list of festivals, and the role's level from which each is looked at.
enum FestivalPlace : std::size_t { kBossPlace, kEndlessPlace, kReturnsPlace };
// In the order of FestivalPlace and not descending, which updateFestivalUIStatus relies on to stop
// at the first level not reached.
constexpr int kFestivalLevels[] = {25, 27, 27};
// The boss's button goes by this fixed name instead of one made from the festival's name, so it
// can be found whatever the server calls the festival.
constexpr char kBossButton[] = "festivalButton";
constexpr int kFestivalZ = 10;
constexpr char kReturnsSwirl[] = "ConsumptionReturnsParticle";
constexpr Vec2 kReturnsBadge{39, 29};

// Builds a clipped panel with a band stretched to its width and an empty label above it. Clipping
// is what hides the text before it enters and after it leaves.
void addMarquee(Node& layer) {
    auto& panel = layer.addChild(make<Panel>(kMarqueeSize), BaseScene::kEffectZ);
    panel.setName(kMarquee);
    panel.setPosition(kMarqueePosition);
    panel.setClipping(true);

    auto& band = panel.add<ImageView>("zjm_pzk.png");
    band.setPosition(panel.localRect().centre());
    band.setScale({kMarqueeSize.width / band.size().width, 1});

    auto& text = panel.addChild(make<Label>("", kMarqueeFontSize), 1);
    text.setName(kMarqueeText);
    text.setAnchor({0, 0.5f});
    adaptToWindow(panel);
}

// Compares the number alone. Together with the stable sort, messages of equal number keep the
// order in which they came.
bool sortAnnounce(const std::pair<int, std::string>& a, const std::pair<int, std::string>& b) {
    return a.first < b.first;
}

}  // namespace

// The marquee

void MainScene::showAnnounce(bool visible) {
    GuiLayer& layer = getUILayer();
    // The marquee is built on first use, even when it is to be hidden, so the lookups below find
    // their widgets.
    if (!layer.find(kMarquee)) addMarquee(layer);
    layer.widget(kMarquee).setVisible(visible);
    // Stops a scroll under way together with the callback at its end; otherwise the old run could
    // drop a message of the new list.
    layer.widget(kMarqueeText).stopActions();
    layer.widget(kMarqueeText).setPosition(autoPoint(kMarqueeEntry));
}

// Shows the first message in the list, or, with none left, hides the marquee and starts the
// countdown to the next request. handleAnnounceActionEvent calls it again after each run, which
// makes the loop.
void MainScene::startAnnounce() {
    showAnnounce(!m_announces.empty());
    if (m_announces.empty()) return schedule({this, &MainScene::cutDownAnnounce}, 1);

    Label& text = getUILayer().label(kMarqueeText);
    // The text has to be set before its width is read for the distance.
    text.setText(netStrToUTF8(m_announces.front().second));
    // The panel's width plus the text's own, so the end of the text clears the left edge too. A
    // text 237 wide travels 1200 units in 10 seconds and ends at x = -237.
    const float distance = kMarqueeSize.width + text.size().width;
    const auto scroll = act::moveTo(distance / kMarqueeSpeed, autoPoint(kMarqueeEntry - Vec2{distance, 0}));
    text.run(
        act::sequence(act::easeIn(scroll, kMarqueeEase), act::call({this, &MainScene::handleAnnounceActionEvent})));
}

void MainScene::stopAnnounce() {
    // Ends the countdown as well; hiding alone would let it go on to the next request.
    unschedule(&MainScene::cutDownAnnounce);
    showAnnounce(false);
}

void MainScene::handleAnnounceActionEvent() {
    // The message just shown is the first one. The check covers a list emptied in the meantime.
    if (!m_announces.empty()) m_announces.erase(m_announces.begin());
    startAnnounce();
}

void MainScene::cutDownAnnounce() {
    // Runs down one a second. From 60, sixty calls bring it to 0 and the next one sends the
    // request.
    if (m_nAnnounceCountDown > 0) {
        --m_nAnnounceCountDown;
    } else if (m_announces.empty()) {
        // Set for the next wait before the schedule ends; startAnnounce schedules this method
        // again once the list is empty.
        m_nAnnounceCountDown = kSecondsBetweenAnnounces;
        unschedule(&MainScene::cutDownAnnounce);
        ask({GetAnnounces}, Retry::No);
    }
}

// Takes the new messages from the first parameter, orders them by their number, lowest first, and
// starts the marquee afresh.
void MainScene::onAnnounces(const ResponseData& reply) {
    splitPair(m_announces, reply.getParamStr(1), ",");
    std::ranges::stable_sort(m_announces, sortAnnounce);
    startAnnounce();
}

// Mail

void MainScene::checkNewMail(int count) {
    label("Label_mails").setText(count);
    // The number and its background go together and disappear at 0.
    for (const char* name : {"Label_mails", "ImageView_mails"}) widget(name).setVisible(count != 0);
}

// Festivals

void MainScene::onUpdateFestivalUIStatusNotification() {
    ask({GetFestivalStatus});
}

void MainScene::updateFestivalUIStatus(const std::string& json) {
    KEL_LOG("FestivalStatusData statusData;");
    FestivalStatusData statusData;
    statusData.DeSerialize(json);

    KEL_LOG("while (iter != statusData.festivals.end())");
    // Bounded by both lists, so a festival beyond the known places is ignored and a shorter list
    // is not overrun.
    for (std::size_t place = 0; place < std::min(statusData.festivals.size(), std::size(kFestivalLevels)); ++place) {
        // Leaving the loop is enough because later places need at least the same level: at 26 the
        // boss is looked at and the other two are not.
        if (getRoleLevel() < kFestivalLevels[place]) return;

        const Festival& festival = statusData.festivals[place];
        // A boss button that exists is shown or hidden by status, and any status but Closed keeps
        // it visible. Creating a button, in the branch below, takes the status Open.
        if (Widget* boss = place == kBossPlace ? find(kBossButton) : nullptr) {
            boss->setVisible(festival.status != Festival::Closed);
        } else if (festival.status == Festival::Open && !find(festival.name + "Button")) {
            // The search by name just before keeps a repeated update from adding a second button.
            auto& button = getWidget().addChild(createActivityButton(festival));
            // Renamed so that the next update finds it through kBossButton.
            if (place == kBossPlace) button.setName(kBossButton);
            if (place == kReturnsPlace) button.setZ(kBlockerZ);
        }
    }
    KEL_LOG("end while (iter != statusData.festivals.end())");
}

// The name lets updateFestivalUIStatus find the button again, and the tag tells the shared release
// handler which festival it stands for.
Ref<Button> MainScene::createActivityButton(const Festival& festival) {
    auto button = make<Button>(festival.img, festival.img_p);
    button->setName(festival.name + "Button");
    button->setTag(festival.id);
    button->setZ(kFestivalZ);
    button->setPosition(autoPoint(festival.x, festival.y));
    autoScale(*button);
    button->onRelease({this, &MainScene::onFestivalButtonReleaseEvent});
    return button;
}

void MainScene::onFestivalButtonReleaseEvent(Widget& button) {
    switch (button.tag()) {
        case Festival::Boss: return make<FestivalScene>(Festival::Boss)->runThisScene();
        case Festival::EndlessChallenge: return make<EndlessChallengesScene>()->runThisScene();
        // Stays on the hub: the reward is requested here and handed out by onConsumptionReward.
        case Festival::ConsumptionReturns: return ask({GetConsumptionReturnsReward});
        default: return;
    }
}

void MainScene::onConsumptionReward(const ResponseData& reply) {
    // The two parameters are joined into one list, so that gainItems receives the whole reward in
    // a single call.
    const std::string reward = reply.getParam(1) + "," + reply.getParam(2);
    gainItems(reward);
    Controls::playOpenBox();
    showConsumptionReturns(reply.number(4));
}

// Updates the button, its swirl and its number to the count of rewards waiting; at 0 the button
// and the swirl are hidden. Without the button there is nothing to mark, and it returns.
void MainScene::showConsumptionReturns(int waiting) {
    Widget* button = find("ConsumptionReturnsButton");
    if (!button) return;

    // The swirl is created once, at the button's place, and afterwards shown or hidden with it.
    if (!find(kReturnsSwirl)) {
        auto& swirl = getWidget().addChild(createParticleContainer("swirl.plist"));
        swirl.setName(kReturnsSwirl);
        swirl.setPosition(button->position());
    }
    button->setVisible(waiting > 0);
    widget(kReturnsSwirl).setVisible(waiting > 0);
    Controls::updateNumberControl(*button, waiting, kReturnsBadge);
}

// The chapters' counters

void MainScene::onUpdateAllAndStatusNotification() {
    ask({GetInstanceChapterId});
    // Cleared before the elite request, so that its reply refreshes the counter without taking the
    // player to the chapters.
    m_bEnterElite = false;
    ask({GetInstanceChapterEliteId});
}

void MainScene::onUpdateChapterCountNotification(const std::string& counter) {
    label("Label_dituNumber").setText(counter);
}

void MainScene::onUpdateChapterEliteCountNotification(const std::string& counter) {
    label("Label_chuangdangNumber").setText(counter);
}

void MainScene::onEliteProgress(const ResponseData& reply) {
    // The counter is refreshed for both kinds of request, before the flag decides whether to go
    // on.
    onUpdateChapterEliteCountNotification(reply.getParam(6));
    if (m_bEnterElite) kEliteChapters.resume(reply, reply.number(4));
}
