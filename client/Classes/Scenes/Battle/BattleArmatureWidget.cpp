#include "client/Classes/Scenes/Battle/BattleArmatureWidget.h"

#include <algorithm>

#include "client/Classes/DataStructs/FightData.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Markup.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/gui/ImageView.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr int kShadowZ = -5;
constexpr int kBackModelZ = -1;
constexpr int kHpBarZ = 2;
constexpr int kEffectContainerZ = 80;

constexpr float kBackModelDrop = 40;
constexpr Vec2 kInfoPlace{0, -50};
constexpr float kHpBarY = 30;
constexpr float kNameSize = 28;

constexpr Vec2 kLeftBuffersPlace{-108, 0};
constexpr Vec2 kRightBuffersPlace{32, 0};
constexpr int kBuffersPerColumn = 4;
constexpr int kMostBuffersShown = 2 * kBuffersPerColumn;
constexpr float kBufferPitch = 38;

/// Longer than any of the battle's particle effects.
constexpr float kParticleSeconds = 2;

/// The column next to the fighter fills first.
Vec2 calcBufferPosition(int index, BattleSideEnum side) {
    const int column = index / kBuffersPerColumn;
    return kBufferPitch * Vec2{side == BattleSideEnum::Left ? 1 - column : column, index % kBuffersPerColumn};
}

template <class View>
View& addScaled(Node& parent, const std::string& picture, Vec2 place) {
    View& view = parent.add<View>(picture);
    view.setPosition(autoPoint(place));
    autoScale(view);
    return view;
}

}  // namespace

BattleArmatureWidget::BattleArmatureWidget(BattleNodeClass node) : m_battleNode{std::move(node)} {
    setName("BattleSite" + std::to_string(site()));
    setPosition(m_battleNode.ptPosition);
    setZ(m_battleNode.nZOrder);
    if (BattleSite::isFighter(site())) addFighterParts();

    // A shenbing waits unseen for the opening to fade it in.
    const bool isShenbing = m_battleNode.nType == BattleNodeClass::Type::Shenbing;
    m_armature = createArmature(m_battleNode.strModel, isShenbing ? Playback::Still : Playback::Looped);
    if (!m_armature) m_armature = make<Armature>();
    if (isShenbing) m_armature->setOpacity(0);
    m_armature->setScale(facing(m_battleNode.fScale));
    m_armature->setNodeTag(site());
    addChild(wrapInContainer(m_armature));
}

void BattleArmatureWidget::addFighterParts() {
    m_bufferPanel = &add<Panel>();
    m_bufferPanel->setPosition(autoPoint(isUpright() ? kRightBuffersPlace : kLeftBuffersPlace));
    addInfoPanel();

    m_effectArmature = &createArmatureTo(*this, {0, 0});
    m_effectArmature->parent()->setZ(kEffectContainerZ);

    if (const Ref<Armature> back = createArmature(m_battleNode.strBackModel)) {
        back->setScale(m_battleNode.fScale);
        addChild(wrapInContainer(back, kBackModelZ)).setPosition({0, -kBackModelDrop * m_battleNode.fScale});
    }
    if (!m_battleNode.strShadowImage.empty()) {
        addChild(make<ImageView>(m_battleNode.strShadowImage), kShadowZ).setScale(m_battleNode.fScale);
    }
}

void BattleArmatureWidget::addInfoPanel() {
    Panel& info = add<Panel>();
    info.setPosition(autoPoint(kInfoPlace));

    m_hpBar = &addScaled<LoadingBar>(info, "zdjm_rw_xcz.png", {0, kHpBarY});
    m_hpBar->setName("HpBar");
    m_hpBar->setZ(kHpBarZ);
    m_hpBar->setFrom(isUpright() ? LoadingBar::From::Right : LoadingBar::From::Left);
    showLife();

    const auto& frame = addScaled<ImageView>(info, "zdjm_rw_xc.png", {0, kHpBarY});
    auto& icon = addScaled<ImageView>(info, m_battleNode.strProfessionIcon, {0, kHpBarY});
    const float beside = (frame.size().width + icon.size().width) / 2;
    icon.setPosition(autoPoint(beside * BattleSite::getOwnScaleSide(site()), kHpBarY));

    if (m_battleNode.strName.empty()) return;
    info.addChild(
        createNameLabel(RichText::escape(m_battleNode.strName), m_battleNode.nameColor, kNameSize * windowFactors().y));
}

void BattleArmatureWidget::addParticles(const std::string& file, bool mirrored) {
    addChild(createParticleContainer(file, mirrored)).run(act::sequence(act::delay(kParticleSeconds), act::remove()));
}

void BattleArmatureWidget::takeDamage(int amount) {
    m_battleNode.nHp = m_battleNode.nHp > amount ? m_battleNode.nHp - amount : 0;
    showLife();
}

void BattleArmatureWidget::heal(int amount) {
    const std::int64_t healed = std::int64_t{m_battleNode.nHp} + amount;
    m_battleNode.nHp = static_cast<int>(std::min<std::int64_t>(healed, m_battleNode.nMaxHp));
    showLife();
}

void BattleArmatureWidget::showLife() {
    const std::int64_t life = std::max(std::min(m_battleNode.nHp, m_battleNode.nMaxHp), 0);
    m_hpBar->setPercent(m_battleNode.nMaxHp > 0 ? static_cast<int>(life * 100 / m_battleNode.nMaxHp) : 0);
}

void BattleArmatureWidget::setBuffers(std::vector<int> buffs) {
    m_battleNode.vecBuffers = std::move(buffs);
    if (m_battleNode.vecBuffers.empty()) return;

    m_bufferPanel->removeChildren();
    for (int index = 0; const int buff : m_battleNode.vecBuffers) {
        if (index == kMostBuffersShown) break;
        const Vec2 place = calcBufferPosition(index++, m_battleNode.nSide);
        addScaled<ImageView>(*m_bufferPanel, getBufferIcon(buff), place).setAnchor({0, 0});
    }
}
