/*
 * Builds one monster's panel, with its drop and gourd, from the server's record, and plays what
 * happens to it. The constructor settles everything the record decides: captions, mirroring, touch
 * state, and whether the drop already lies collected. The later calls animate the parts it kept. A
 * pour starts from the state that showGourd(true) sets, and is followed by revertPoison when the
 * monster recovers. The gourd's parts exist just for a monster with a release listener, so the
 * gourd methods return at once when m_bottle is null.
 */
#include "client/Classes/Scenes/Endless/EndlessMonster.h"

#include <algorithm>

#include "client/Classes/Scenes/Endless/EndlessGround.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Widgets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/gui/RichText.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr float kWaitingRewardScale = 0.4f;
constexpr Vec2 kDroppedRewardPosition{0, 82};
constexpr float kStampScale = 0.4f;
constexpr int kFlashZ = 50;

constexpr Vec2 kGourdPosition{0, 160};
constexpr Vec2 kStreamPosition{0, -100};
constexpr float kPouringAngle = -85;
constexpr float kTurnSeconds = 0.3f;
constexpr float kPourSeconds = 0.5f;
constexpr float kRecoveryDelay = 0.1f;
constexpr Color kPoisoned{0, 180, 0};

// The name is escaped because the caption is markup, in which `<p/>` has a meaning. The price is
// raised to 0 before the cast, since -1 would become a huge unsigned number.
ChallengeFigure captionsOf(const EndlessMonster::Record& record) {
    const std::string name = RichText::escape(netStrToUTF8(record.name));
    return {.model = record.model,
            .name = format("%s Lv%d<p/> 战力：%d", name.c_str(), record.lv, record.combatCapacity),
            .cost = static_cast<unsigned>(std::max(record.nextDemotionS, 0)),
            .costKind = static_cast<EMONEY>(record.nextDemotionT),
            .quality = record.quality};
}

}  // namespace

EndlessMonster::EndlessMonster(const Record& record, int position, const Callback<>& onPush,
                               const Callback<>& onRelease)
    : m_facing{EndlessGround::facing(position)},
      m_reward{
          Controls::createItemControl({}, {.itemId = record.rewardId, .count = record.rewardNum, .showLevel = true})} {
    m_reward->setName("MonsterReward");
    m_reward->setScale(kWaitingRewardScale);
    // An item id of 0 means no drop. The control stays in place but hidden, and
    // showRewardCollected relies on this to leave it unstamped.
    m_reward->setVisible(record.rewardId != 0);

    ChallengeFigure figure = captionsOf(record);
    figure.tag = position;
    figure.mark = m_reward;
    figure.scale = m_facing;
    // Being inert outranks being dead: a killed monster without a release listener is still shown
    // as Inert.
    if (!onRelease) {
        figure.state = ChallengeFigure::State::Inert;
    } else {
        figure.extraPanel = createPoisonPanel();
        figure.onPush = [onPush] { onPush(); };
        figure.onRelease = [onRelease] { onRelease(); };
        if (record.killed != 0) figure.state = ChallengeFigure::State::Dead;
    }
    m_panel = &addChild(ArmaturePlus::create(figure));
    autoScale(*m_panel);

    setPosition(EndlessGround::monsterPoint(position));
    EndlessGround::standUpright(*this);
    // This needs the finished panel, whose height places the drop of a killed monster at full size
    // in the middle.
    if (record.killed != 0) {
        m_reward->setScale(1);
        m_reward->setPosition({0, panelSize().height / 2});
    }
    if (record.rec != 0) showRewardCollected();
}

Ref<Widget> EndlessMonster::createPoisonPanel() {
    auto panel = make<Panel>();
    panel->setName("PoisonPanel");
    panel->setPosition(kGourdPosition);

    m_poison = &panel->add<Gauge>("wjtz_hlyao.png");
    m_poison->setName("Poison");
    // The gauge changes along its height alone, starting from the edge where y is 1, so the stream
    // grows lengthwise.
    m_poison->setMidpoint({0, 1});
    m_poison->setChangeRate({0, 1});
    m_poison->setPosition(kStreamPosition);

    m_bottle = &panel->add<ImageView>("wjtz_hl.png");
    m_bottle->setName("Bottle");
    m_bottle->setAnchor({1, 0.5f});
    m_bottle->setPosition({m_bottle->size().width, 0});
    m_bottle->setVisible(false);
    return panel;
}

// The area must hold the figure and also the drop after popReward. A drop 100 high reaches 82 + 50
// = 132, which counts when the figure is lower than that.
Rect EndlessMonster::seenArea() const {
    const Size figure = m_panel->figure().bounds().size;
    const Size drop = m_reward->size();
    const float halfWidth = std::max(figure.width, drop.width) / 2;
    const float height = std::max(figure.height, kDroppedRewardPosition.y + drop.height / 2);
    return EndlessGround::seenAt(position(), Rect::between(autoPoint(-halfWidth, 0), autoPoint(halfWidth, height)));
}

void EndlessMonster::updateCaptions(const Record& record) {
    updateChallengeCaptions(*m_panel, captionsOf(record));
}

// A figure without a model skips the fall but still gets the flash, which is mirrored like the
// monster and removes itself when its single run completes.
void EndlessMonster::strikeDown() {
    if (armature().hasModel()) armature().play("Dying", Loop::Once);

    Armature& flash = m_panel->addChild(createArmature("jianguang", Playback::Once), kFlashZ);
    flash.setScale({m_facing, 1});
    flash.setPosition({0, panelSize().height});
    flash.onMovement([](Armature& played, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) played.remove();
    });
}

void EndlessMonster::popReward() {
    m_reward->run(act::spawn(act::scaleTo(kPopSeconds, 1.0f), act::moveTo(kPopSeconds, kDroppedRewardPosition)));
}

void EndlessMonster::showRewardPressed(bool pressed) {
    m_reward->widget("ItemCover").setVisible(pressed);
}

void EndlessMonster::showRewardCollected() {
    if (m_reward->isVisible()) setWidgetGreyAndImg(*m_reward, true, "rcrw_ylq.png", kStampScale);
}

// Each call puts the bottle upright and empties the stream, so a new pour starts afresh. The
// figure's tint is left to revertPoison.
void EndlessMonster::showGourd(bool shown) {
    if (!m_bottle) return;
    m_bottle->setVisible(shown);
    m_bottle->setRotation(0);
    m_poison->setPercent(0);
    showChallengeCost(*m_panel, shown);
}

// The bottle turns until 0.3 s and the stream runs from 0.3 to 0.8 s. The figure turns green from
// 0.5 to 1.0 s, and `done` is called after that.
void EndlessMonster::poison(Callback<Node&> done) {
    if (!m_bottle) return;
    m_bottle->run(act::rotateTo(kTurnSeconds, kPouringAngle));
    m_poison->run(act::sequence(act::delay(kTurnSeconds), act::progressTo(kPourSeconds, 100)));
    armature().run(
        act::sequence(act::delay(kPourSeconds), act::tintTo(kPourSeconds, kPoisoned), act::call(std::move(done))));
}

// The stream vanishes at once, while the bottle turns back in 0.3 s. White is the neutral tint,
// reached after 0.1 + 0.5 = 0.6 s.
void EndlessMonster::revertPoison() {
    if (!m_bottle) return;
    m_poison->setPercent(0);
    m_bottle->run(act::rotateTo(kTurnSeconds, 0));
    armature().run(act::sequence(act::delay(kRecoveryDelay), act::tintTo(kPourSeconds, {255, 255, 255})));
}
