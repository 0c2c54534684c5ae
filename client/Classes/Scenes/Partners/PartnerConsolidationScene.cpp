/*
 * Runs a screen for strengthening one partner, with panels for talent, dan and astrolabe side by
 * side on a strip that slides to the chosen tab. A button sends a request and marks the scene
 * busy; the reply comes to onProcessNetworkData(), which frees the scene and passes it to the
 * handler for its method. The talent handler changes the local partner and bag first and then
 * redraws from them. Slides use the same busy mark, so tabs and talent requests wait for one
 * another.
 */
#include "client/Classes/Scenes/Partners/PartnerConsolidationScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

using Mode = PartnerConsolidationScene::Mode;

struct Tab {
    const char* button;
    Mode mode;
    int tag;
    int level;
};

// The order must follow that of Mode from Talent on, because slideTo() uses a mode's distance from
// Talent as the index here. The tag must match the one on the button, by which headerButton()
// finds the entry, and the last number is the role's level that reveals the tab.
constexpr Tab kTabs[] = {
    {"tszz_tszz", Mode::Talent, 102, 24}, {"tsdw_tsdw", Mode::Dan, 103, 14}, {"jxxp_jxxp", Mode::Astrolabe, 100, 29}};

constexpr float kSlideSeconds = 0.5f;
constexpr int kSparksZ = 255;
constexpr int kBatchSteps = 10;
/// The talent that raises the partner's attributes by one percent.
constexpr int kTalentPerPercent = 10;

}  // namespace

PartnerConsolidationScene::PartnerConsolidationScene(std::string layout, Mode mode, int externId)
    : BaseScene{std::move(layout)},
      m_partner{externId},
      m_sparks{addChild(make<Particles>("Phoenix.plist"), kSparksZ)} {
    // slideTo() stops the sparks at once, so m_sparks has to be set in the initialiser list before
    // this call.
    slideTo(mode);
    initTalentPanel();
    initDanPanel();
    bindTabs();
    initAstrolabePanel();
    removeLoadingLayer();
    doNewBieGuideAStep(false, GuideStep::SelectSlot);
}

void PartnerConsolidationScene::bindTabs() {
    for (const Tab& tab : kTabs) {
        // At level 20, for instance, only the dan tab shows, as talent needs 24 and the astrolabe
        // 29. The level governs just the button: slideTo() itself does not check it.
        button(tab.button).setVisible(getRoleLevel() >= tab.level);
        button(tab.button).onRelease({this, &PartnerConsolidationScene::headerButton});
    }
}

void PartnerConsolidationScene::headerButton(Widget& tab) {
    const Tab* pressed = std::ranges::find(kTabs, tab.tag(), &Tab::tag);
    // A press is dropped, not queued, while a slide or a request is under way.
    if (!isBusy() && pressed != std::end(kTabs)) slideTo(pressed->mode);
}

void PartnerConsolidationScene::slideTo(Mode mode) {
    const int index = static_cast<int>(mode) - static_cast<int>(Mode::Talent);
    const Widget& tab = widget(kTabs[index].button);
    widget("zz").setPosition(tab.position());
    m_sparks.stop();
    // The scene stays busy until the action below ends. Its last step then calls setIdle(), or
    // panel3ActionEvent() in the case of the astrolabe.
    m_actionStatus = BUSY;

    Widget& strip = widget("PanelMain");
    // Each panel is one layout width wide, so index 2 moves the strip two widths to the left and
    // index 0 brings it back to its start.
    const Vec2 target = KelUtilities::autoPoint(-kLayoutSize.width * index, 0);
    // A slide still running is cut off together with its closing call, so that it cannot end the
    // busy state of the new one.
    strip.stopActions();
    strip.run(act::sequence(act::easeExponentialOut(act::moveTo(kSlideSeconds, target)),
                            act::call([this, mode] { mode == Mode::Astrolabe ? panel3ActionEvent() : setIdle(); })));
}

void PartnerConsolidationScene::showPartner(const char* icon, const char* name) {
    image(icon).setPicture(m_partner.getInfoStr(PartnerInfoColumn::PartnerIcon));
    label(name).setText(getPartnerNameFromExternalID(m_partner.id()));
    label(name).setColor(getPartnerQualityColorFromExternalID(m_partner.id()));
}

void PartnerConsolidationScene::playOutcome(bool success) {
    Sound::playEffect(success ? g_pConfigData->songs.promotion : g_pConfigData->songs.failure);
}

void PartnerConsolidationScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // This comes before the check for a refusal, so that a refused request also frees the scene.
    setIdle();
    if (showIfRefused(reply)) return onRefused();

    switch (reply.code()) {
        case UpPartnerTalent: return onTalentRaised(reply);
        case UpPartnerDan: return onDanRolled(reply);
        case SetPartnerDan: return onDanSaved(reply);
        case RefineAstrolabe: return onStarRefined(reply);
        case StrengthAstrolabe: return onStarStrengthened(reply);
        case RefineSelfFate: return onSelfFateRefined(reply);
        case ResetAstrolabe: return onAstrolabeReset();
        default: return;
    }
}

void PartnerConsolidationScene::onRefused() {
    KEL_LOG("method request failed!");
    // Whatever the method, since a request that was given up comes back without one.
    enableDanButtons();
    updateAttriProbability();
    // Redrawing also gives back the talent buttons that requestTalent() disabled, unless the
    // talent is already full.
    UpdateTalentUI();
}

void PartnerConsolidationScene::initTalentPanel() {
    showPartner("IconImage01", "PartnerNameInPanel01");
    button("ts_Button").onRelease([this] { requestTalent(1); });
    button("plts_Button").onRelease([this] { requestTalent(kBatchSteps); });
    widget("gm_Button").setVisible(false);
    UpdateTalentUI();
}

void PartnerConsolidationScene::UpdateTalentUI() {
    const int most = getTotalTalentFromExternalID(m_partner.id());
    // The stored talent is held between 0 and the partner's maximum, so a value above the maximum
    // counts as full.
    const int talent = std::max(std::min(m_partner.getTalent(), most), 0);
    const bool full = talent == most;
    const auto [level, stage] = getTalentLevelAndStage(talent);
    const int gained = getCurStageExp(talent);
    const int needed = getTalentStageExp(stage);

    label("TalentGradeLabel").setText(full ? "已满" : CRolePartner::getTalentLevelName(level));
    label("TalentStageLabel").setText(full ? "已满" : CRolePartner::getTalentStageName(stage));
    label("StageTalentLabel").setText(full ? "已满" : format("%d/%d", gained, needed));
    // A full talent shows an empty stage bar, while the total bar below is filled.
    loadingBar("StageTalentLoadingBar").setProgress(full ? 0 : gained, needed);
    enableTalentButtons(!full);

    label("TotallTalentLabel").setText(format("%d/%d", talent, most));
    loadingBar("TotalTalentLoadingBar").setProgress(talent, most);
    // Whole division drops the remainder: a talent of 237 shows +23%.
    label("AllPropertiesProbabilityLabel").setText(format("+%d%%", talent / kTalentPerPercent));
    showTalentMaterial(talent);
}

void PartnerConsolidationScene::showTalentMaterial(int talent) {
    // Both the item and its count depend on the talent reached, so the material has to be looked
    // up again after each rise.
    const auto [item, count] = getTalentUpItemAndItemNum(talent);
    label("ItemRequiredCountLabel").setText(count);
    Controls::showItemIcon(image("ItemImageView"), image("ItemQualityImageView"), item);
    label("ItemNameLabel").setText(format("需要%s", itemGetDataStr(item, ItemsInfoColumn::ItemName).c_str()));
    label("ItemCountLabel").setText(bag().getItemNum(item));
}

void PartnerConsolidationScene::enableTalentButtons(bool enabled) {
    button("ts_Button").setEnabled(enabled);
    button("plts_Button").setEnabled(enabled);
}

void PartnerConsolidationScene::requestTalent(int steps) {
    if (isBusy()) return;
    getData({UpPartnerTalent, m_partner.id(), steps});
    // The buttons go dead while the request is out, in addition to the busy mark, which alone
    // would ignore presses without showing it.
    enableTalentButtons(false);
    m_actionStatus = BUSY;
}

void PartnerConsolidationScene::onTalentRaised(const ResponseData& reply) {
    const int gain = reply.number(4);
    playOutcome(gain > 0);
    // Zero or less means that the limit is reached; the partner and the bag are left untouched.
    if (gain <= 0) return ShowExcepMessage("已到资质上限");

    m_partner.setIncreasedTalent(gain);
    ShowOkMessage(format("提升%d点资质", gain));
    label("PartnerSurpassProbabilityLabel").setText(format("%d%%", gain));
    // The items used up come in pairs of id and count, at fields 6 and 7 and at 8 and 9. A count
    // of zero marks a pair that was not used.
    for (const int item : {6, 8}) {
        const int count = reply.number(item + 1);
        if (count > 0) bag().reduceItemNum(reply.number(item), count);
    }
    // This must follow the changes to the partner and the bag, since it reads the talent and the
    // item count back from them.
    UpdateTalentUI();
}
