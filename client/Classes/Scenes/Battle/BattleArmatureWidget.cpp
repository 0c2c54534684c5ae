/*
 * Builds the figure on one battle site and keeps a fighter's life bar and buff icons up to date.
 * The constructor places the widget and adds the parts of a fighter, a beast or a shenbing, chosen
 * by the site number. Damage and healing change the node's data first and then redraw the bar from
 * it. The part pointers refer to nodes within this widget's own tree, and those of the fighter's
 * parts stay null on other sites, so the fighter methods must not be called there.
 */
#include "client/Classes/Scenes/Battle/BattleArmatureWidget.h"

#include <algorithm>

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/KelData/Controls/FloatingTexts.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Markup.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/gui/ImageView.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr int kShadowZ = -5;
constexpr int kBackModelZ = -1;
constexpr int kHpBarZ = 2;
constexpr int kEffectContainerZ = 10;
constexpr int kNumbersZ = 200;

constexpr Vec2 kBeastShadowScale{1.4f, 1};
constexpr float kBackModelDrop = 40;
constexpr Vec2 kInfoPlace{0, -50};
constexpr float kHpBarY = 30;
constexpr float kNameSize = 28;
constexpr float kInkMargin = 44;

constexpr Vec2 kLeftBuffersPlace{-108, 0};
constexpr Vec2 kRightBuffersPlace{32, 0};
constexpr int kBuffersPerColumn = 4;
constexpr int kMostBuffersShown = 2 * kBuffersPerColumn;
constexpr float kBufferPitch = 38;

/// Longer than any of the battle's particle effects.
constexpr float kLingerSeconds = 2;

/// The column next to the fighter fills first.
Vec2 calcBufferPosition(int index, BattleSideEnum side) {
    // On the left the columns run from right to left: index 0 lands at (38, 0) and index 5 at (0,
    // 38). On the right index 5 lands at (38, 38).
    const int column = index / kBuffersPerColumn;
    return kBufferPitch * Vec2{side == BattleSideEnum::Left ? 1 - column : column, index % kBuffersPerColumn};
}

/// `letters` has one for each job.
std::string jobPicture(const char* family, std::string_view letters, BattleProfessionEnum job, char otherwise) {
    // Jobs count from 1, so the third of "qdbj" gives 'b'. A job of 0 wraps round to a huge index
    // and gets `otherwise`, like any job past the end.
    const std::size_t index = static_cast<std::size_t>(job) - 1;
    return format("zdjm_%s_%c.png", family, index < letters.size() ? letters[index] : otherwise);
}

template <class View>
View& addScaled(Node& parent, const std::string& picture, Vec2 place) {
    View& view = parent.add<View>(picture);
    view.setPosition(autoPoint(place));
    autoScale(view);
    return view;
}

}  // namespace

// `node` is moved from at once, so the body reads the member, through `site()` too.
BattleArmatureWidget::BattleArmatureWidget(BattleNodeClass node) : m_battleNode{std::move(node)} {
    setName("BattleSite" + std::to_string(site()));
    setPosition(m_battleNode.ptPosition);
    setZ(m_battleNode.nZOrder);
    if (BattleSite::isFighter(site())) addFighterParts();
    if (BattleSite::isBeast(site())) addBeastParts();
    if (BattleSite::isShenbing(site())) addShenbingParts();
}

bool BattleArmatureWidget::addArmatureFiles(const std::string& model) {
    return !addArmatureFileInfo(model).empty();
}

std::string BattleArmatureWidget::getBufferImage(unsigned number) {
    return format("iconbuff_%02u.png", number);
}

std::string BattleArmatureWidget::getRoleProfessionImage(BattleProfessionEnum job) {
    return jobPicture("zj", "qdbj", job, 'q');
}

std::string BattleArmatureWidget::getPartnerProfessionImage(BattleProfessionEnum job) {
    return jobPicture("xl", "qrxz", job, 'r');
}

Armature* BattleArmatureWidget::getArmaturePtr() const {
    if (BattleSite::isShenbing(site())) return pShenbingArmature;
    return BattleSite::isBeast(site()) ? pBeastArmature : pArmature;
}

Armature& BattleArmatureWidget::addFigure() {
    Armature& figure = createArmatureTo(*this, {0, 0});
    initArmatureFiles(figure, m_battleNode.strModel);
    // `facing` puts the side's sign on the width alone, so the figure is mirrored but never upside
    // down.
    figure.setScale(facing(m_battleNode.fScale));
    figure.setNodeTag(site());
    return figure;
}

void BattleArmatureWidget::addBeastParts() {
    pBeastArmature = &addFigure();
    // A close-up draws the figure away from its widget, and the shadow must go with it.
    pBeastArmature->addChild(make<ImageView>(kShadowPicture), kShadowZ).setScale(kBeastShadowScale);
}

void BattleArmatureWidget::addShenbingParts() {
    pShenbingArmature = &addFigure();
    // It waits unseen for the opening to fade it in.
    pShenbingArmature->stop();
    pShenbingArmature->setOpacity(0);
}

void BattleArmatureWidget::addFighterParts() {
    pBufferPanel = &add<Panel>();
    pBufferPanel->setPosition(autoPoint(BattleSite::isEnemySide(site()) ? kRightBuffersPlace : kLeftBuffersPlace));
    addInfoPanel();
    pArmature = &addFigure();
    // The spot is a child of the figure, so numbers follow the figure when it moves away from its
    // widget.
    pNumbersSpot = &pArmature->addChild(make<Node>(), kNumbersZ);
    // With a window factor of 1.5 the spot is scaled to about 0.67, and a number that scales
    // itself by 1.5 comes out at its plain size within the figure.
    pNumbersSpot->setScale(1 / windowFactors().y);

    pEffectArmature = &createArmatureTo(*this, {0, 0});
    // The order is set on the container around the armature, because that is what stands among the
    // widget's other children.
    pEffectArmature->parent()->setZ(kEffectContainerZ);

    // The back model is optional. It takes the plain scale, so it isn't mirrored as the figure is,
    // and its drop shrinks with it: 20 at a scale of 0.5.
    if (const Ref<Armature> pBackArmature = createArmature(m_battleNode.strBackModel)) {
        pBackArmature->setScale(m_battleNode.fScale);
        addChild(wrapInContainer(pBackArmature, kBackModelZ)).setPosition({0, -kBackModelDrop * m_battleNode.fScale});
    }
    if (!m_battleNode.strShadowImage.empty()) {
        // A fighter's shadow hangs on the widget and not on the figure, unlike a beast's, so it
        // stays when the figure moves.
        addChild(make<ImageView>(m_battleNode.strShadowImage), kShadowZ).setScale(m_battleNode.fScale);
    }
}

void BattleArmatureWidget::addInfoPanel() {
    Panel& info = add<Panel>();
    info.setPosition(autoPoint(kInfoPlace));

    pHpBar = &addScaled<LoadingBar>(info, "zdjm_rw_xcz.png", {0, kHpBarY});
    pHpBar->setName("HpBar");
    pHpBar->setZ(kHpBarZ);
    pHpBar->setFrom(BattleSite::isEnemySide(site()) ? LoadingBar::From::Right : LoadingBar::From::Left);
    // The bar must exist by now, since `showLife` writes straight to it.
    showLife();

    const auto& frame = addScaled<ImageView>(info, "zdjm_rw_xc.png", {0, kHpBarY});
    auto& icon = addScaled<ImageView>(info, m_battleNode.strProfessionIcon, {0, kHpBarY});
    // Half of both widths sets the icon edge to edge with the frame: 120 and 30 give 75. The icon
    // is first put in the middle because its width is known only once it is made.
    const float beside = (frame.size().width + icon.size().width) / 2;
    icon.setPosition(autoPoint(beside * BattleSite::getOwnScaleSide(site()), kHpBarY));

    // Without a name the brush stroke is left out too, as it is sized to the name.
    if (m_battleNode.strName.empty()) return;
    // A partner's name is centred on either side, and so is anyone's on the right.
    const bool isCentred = m_battleNode.nType == BattleNodeClass::Type::Partner || facesLeft();
    // The name is escaped so that characters in it which look like markup are shown as they are.
    const RichText& name =
        info.addChild(createNameLabel(RichText::escape(m_battleNode.strName), m_battleNode.nameColor,
                                      kNameSize * windowFactors().y, isCentred ? TextAlign::Centre : TextAlign::Left));
    // The ink margin is the total for both ends of the name.
    info.addChild(make<ImageView>("ui_brush.png"), kShadowZ)
        .setSize({name.size().width + kInkMargin * windowFactors().x, name.size().height});
}

void BattleArmatureWidget::addParticles(const std::string& file, bool mirrored) {
    addChild(createParticleContainer(file, mirrored)).run(act::sequence(act::delay(kLingerSeconds), act::remove()));
}

void BattleArmatureWidget::callOut(const std::string& skillName) {
    KelControls::showScrollingColorText(*pArmature, skillName, TextColor::Gold, facesLeft());
}

void BattleArmatureWidget::takeDamage(int amount) {
    // Comparing first keeps the result from going below 0: 30 life less 50 gives 0.
    m_battleNode.nHp = m_battleNode.nHp > amount ? m_battleNode.nHp - amount : 0;
    showLife();
}

void BattleArmatureWidget::heal(int amount) {
    // The sum is made in 64 bits so that a large amount can't overflow before the cap applies: 90
    // and 25 of 100 give 100.
    const std::int64_t healed = std::int64_t{m_battleNode.nHp} + amount;
    m_battleNode.nHp = static_cast<int>(std::min<std::int64_t>(healed, m_battleNode.nMaxHp));
    showLife();
}

void BattleArmatureWidget::showLife() {
    // Only the bar's value is limited here; life recorded outside the range stays as it is in the
    // node.
    const std::int64_t life = std::max(std::min(m_battleNode.nHp, m_battleNode.nMaxHp), 0);
    pHpBar->setProgress(life, m_battleNode.nMaxHp);
}

void BattleArmatureWidget::setBuffers(std::vector<int> buffs) {
    // The whole list is kept, even when it has more buffs than the eight that fit in two columns.
    m_battleNode.vecBuffers = std::move(buffs);
    if (m_battleNode.vecBuffers.empty()) return;

    pBufferPanel->removeChildren();
    for (int index = 0; const int buff : m_battleNode.vecBuffers) {
        if (index == kMostBuffersShown) break;
        const Vec2 place = calcBufferPosition(index++, m_battleNode.nSide);
        // The anchor is the picture's corner, so the computed places are corners of the grid's
        // cells rather than centres.
        addScaled<ImageView>(*pBufferPanel, getBufferIcon(buff), place).setAnchor({0, 0});
    }
}
