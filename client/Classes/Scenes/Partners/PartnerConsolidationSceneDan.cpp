// Dan training: the server rolls a change for each ticked score, and the player saves or cancels the roll.

#include <algorithm>

#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/Classes/Scenes/Partners/PartnerConsolidationScene.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;

namespace {

// One score's column in the partner's row and its widgets. The tick's visibility is the only
// record of whether the player has chosen the score.
struct Score {
    PartnerColumn column;
    const char* label;
    const char* box;
    const char* tick;
};

/// In the order of the wire.
constexpr Score kScores[] = {
    {PartnerColumn::DuanweiMingzhong, "danwei_mingzhong", "danwei_mingzhong_bg", "danwei_mingzhong_select"},
    {PartnerColumn::DuanweiEvade, "danwei_evad", "danwei_evad_bg", "danwei_evad_select"},
    {PartnerColumn::DuanweiSpeed, "danwei_speed", "danwei_speed_bg", "danwei_speed_select"},
    {PartnerColumn::DuanweiCrit, "danwei_crit", "danwei_crit_bg", "danwei_crit_select"},
    {PartnerColumn::DuanweiRenxing, "danwei_renxing", "danwei_renxing_bg", "danwei_renxing_select"},
};

// One kind of training, of which at most one is ticked at a time, and the label of its price.
struct Training {
    eParnterDanTrain kind;
    const char* box;
    const char* tick;
    const char* fee;
};

constexpr Training kTrainings[] = {
    {eParnterDanTrain::InnerForce, "danwei_checkbox1", "danwei_select1", "danwei_ganwu_fee"},
    {eParnterDanTrain::Gold, "danwei_checkbox2", "danwei_select2", "danwei_gold_fee"},
    {eParnterDanTrain::AdvancedGold, "danwei_checkbox3", "danwei_select3", "danwei_gold _adv_fee"},
};

constexpr const char* kCancelOnLossTick = "danwei_select4";
// Serves both ways: the request carries the five selection flags in parameters 3 to 7, and the
// reply carries the rolled changes in the same places.
constexpr int kFirstRolledParam = 3;
// The reply to a save has the five scores in parameters 2 to 6, one place earlier than a roll.
constexpr int kFirstSavedParam = 2;
constexpr float kBarStretch = 2.14f;

// Dan 0 shows +0 for all three attributes without calling the bonus functions.
std::string bonusText(int dan) {
    const auto part = [dan](EBASEATTRI attribute, int (*bonus)(int)) {
        return format("%s+%d", attributeName(attribute).c_str(), dan == 0 ? 0 : bonus(dan));
    };
    return format("%s %s %s", part(EBASEATTRI::Hp, getAddHp).c_str(), part(EBASEATTRI::Attack, getAddAttack).c_str(),
                  part(EBASEATTRI::Defence, getAddDef).c_str());
}

}  // namespace

void PartnerConsolidationScene::initDanPanel() {
    const auto bindTick = [this](const char* box, const char* tick, bool ticked) {
        widget(tick).setVisible(ticked);
        // The lambda keeps the bare pointer, which stays valid because the names are string
        // literals.
        widget(box).onTap([this, tick] { danweiCheckSelectReleaseEvent(widget(tick)); });
    };
    for (const Training& training : kTrainings) bindTick(training.box, training.tick, training.kind == m_trainKind);
    for (const Score& score : kScores) bindTick(score.box, score.tick, false);
    bindTick("danwei_checkbox4", kCancelOnLossTick, false);

    button("danwei_button").onRelease({this, &PartnerConsolidationScene::danweiButtonReleaseEvent});
    button("danwei_button_save").onRelease({this, &PartnerConsolidationScene::danweiSaveButtonReleaseEvent});
    button("danwei_button_cancel").onRelease({this, &PartnerConsolidationScene::danweiCancelButtonReleaseEvent});
    // Puts the panel in its state without a roll: training button shown, save and cancel hidden,
    // labels filled.
    dropRoll();
}

void PartnerConsolidationScene::danweiCheckSelectReleaseEvent(Widget& tick) {
    // Read before the loop below hides the ticks of all trainings. Read afterwards, a ticked
    // training would look unticked, and tapping it would tick it again.
    const bool ticked = !tick.isVisible();
    if (std::ranges::count(kTrainings, tick.name(), &Training::tick) != 0) {
        for (const Training& training : kTrainings) widget(training.tick).setVisible(false);
    }
    tick.setVisible(ticked);
    doNewBieGuideAStep(false, GuideStep::SelectEquipment);
    doNewBieGuideAStep(false, GuideStep::WearEquipment);
}

// Copies the ticks into m_trained and m_trainKind before sending. The reply is applied from these
// copies, so ticks that change in the meantime do not alter what was asked for.
void PartnerConsolidationScene::danweiButtonReleaseEvent() {
    for (int index = 0; index < kTrainedScores; ++index) {
        m_trained[index].selected = widget(kScores[index].tick).isVisible();
    }
    if (std::ranges::none_of(m_trained, &Trained::selected)) {
        return ShowExcepMessage("请至少选择命中、躲闪、身法、暴击、韧性中的一项，再进行培养!");
    }
    // With no training ticked, which a second tap on the ticked one brings about, m_trainKind
    // keeps its former value.
    for (const Training& training : kTrainings) {
        if (widget(training.tick).isVisible()) m_trainKind = training.kind;
    }

    urlParams params{UpPartnerDan, m_partner.id(), m_trainKind};
    for (int param = kFirstRolledParam; const Trained& score : m_trained) params.addUrlParam(param++, score.selected);
    getData(params);
    button("danwei_button").setEnabled(false);
    doNewBieGuideAStep(false, GuideStep::OpenRoleForMeridians);
}

void PartnerConsolidationScene::onDanRolled(const ResponseData& reply) {
    playOutcome(true);
    for (int index = 0; index < kTrainedScores; ++index) {
        // Scores left out of the training keep their pending change, which is 0 because the
        // training button is hidden while a roll waits.
        if (m_trained[index].selected) m_trained[index].pending = reply.number(kFirstRolledParam + index);
    }
    // The price is taken for the roll itself, so cancelling it returns nothing.
    CGamerRole{getRoleID()}.reduceMoney(getTrainMoneyType(m_trainKind), getTrainExpend(m_trainKind));
    showDanButtons(true);
    refreshDanUI();

    // Judges the sum, not the single scores: +3 and -5 make -2 and drop the roll, while +5 and -5
    // make 0 and keep it. The player has to have ticked this option.
    if (widget(kCancelOnLossTick).isVisible() && pendingSum() < 0) {
        dropRoll();
        ShowOkMessage("自动评分下降，\n已取消！");
    }
}

// Sends only the partner's id; the new scores come back in the reply.
void PartnerConsolidationScene::danweiSaveButtonReleaseEvent() {
    getData({SetPartnerDan, m_partner.id()});
    button("danwei_button_save").setEnabled(false);
    doNewBieGuideNextStep(GuideStep::OpenMeridians);
}

void PartnerConsolidationScene::onDanSaved(const ResponseData& reply) {
    playOutcome(true);
    const CPartnerBeginCombAttri before{getRoleID(), m_partner.id()};
    for (int param = kFirstSavedParam; const Score& score : kScores) {
        // The reply holds whole scores, not changes, so they replace the row's values and nothing
        // is added up here.
        m_partner.setDataParam(score.column, reply.number(param++));
    }
    // Clears the pending changes once the row holds the new scores; otherwise they would be shown
    // on top of them.
    dropRoll();
    showPartnerAttriInc({getRoleID(), m_partner.id()}, before);
}

void PartnerConsolidationScene::danweiCancelButtonReleaseEvent() {
    dropRoll();
}

// Ends a roll on the screen only, with no request. The changes are cleared first, because
// refreshDanUI draws them.
void PartnerConsolidationScene::dropRoll() {
    for (Trained& score : m_trained) score.pending = 0;
    showDanButtons(false);
    refreshDanUI();
}

void PartnerConsolidationScene::enableDanButtons() {
    button("danwei_button").setEnabled(true);
    button("danwei_button_save").setEnabled(true);
}

// Training and deciding on a roll exclude each other. Enabling comes first because a request
// leaves its button disabled, and it would reappear that way.
void PartnerConsolidationScene::showDanButtons(bool rollPending) {
    enableDanButtons();
    button("danwei_button").setVisible(!rollPending);
    button("danwei_button_save").setVisible(rollPending);
    button("danwei_button_cancel").setVisible(rollPending);
}

long long PartnerConsolidationScene::pendingSum() const {
    // Wider than the scores, so adding five of them cannot overflow.
    long long sum = 0;
    for (const Trained& score : m_trained) sum += score.pending;
    return sum;
}

void PartnerConsolidationScene::refreshDanUI() {
    // Leaves the panel as it was when the partner's id has no row of static data.
    if (!rowAt<PartnerInfoColumn>(m_partner.getDataParam(PartnerColumn::PartnerId))) return;

    showPartner("danwei_partner_icon", "PartnerNameInPanel02");
    showDanProgress();
    showDanScores();
    for (const Training& training : kTrainings) label(training.fee).setText(getTrainExpend(training.kind));
    label("danwei_dangqianneili").setText(heldMoneyText(EMONEY::InnerForce));
    label("danwei_dangqianhuangjin").setText(heldMoneyText(EMONEY::Gold));
}

void PartnerConsolidationScene::showDanProgress() {
    const int score = m_partner.getTotalScore();
    const int dan = getLevel(score);
    const int limit = getRoleTaoismParam(TaoismInfoColumn::StarsLimit);
    // Dan 0 counts as having a next one whatever the limit. At dan 3 of 5 the bar runs to the
    // score of dan 4; at dan 5 of 5 it keeps that of dan 5, and the next bonus reads "--".
    const bool hasNext = dan == 0 || dan < limit;
    const int threshold = getScore(hasNext ? dan + 1 : dan);

    label("danwei_starlevel").setText(format("%d段/%d段", dan, limit));
    label("danwei_score").setText(format("%d/%d", score, threshold));
    loadingBar("LoadingBar_progress").setProgress(score, threshold);
    loadingBar("LoadingBar_progress").setScale(Vec2{kBarStretch, 1} * windowFactors());
    label("danwei_star_add").setText(bonusText(dan));
    label("danwei_next_star_add").setText(hasNext ? bonusText(dan + 1) : "--");
}

void PartnerConsolidationScene::showDanScores() {
    for (int index = 0; index < kTrainedScores; ++index) {
        const int score = m_partner.getDataParam(kScores[index].column);
        const int change = m_trained[index].pending;
        Label& value = label(kScores[index].label);
        // The sign comes from the format: a score of 120 with a change of -5 reads 120-5 in red,
        // and with +7 it reads 120+7 in green.
        value.setText(change != 0 ? format("%d%+d", score, change) : std::to_string(score));
        value.setColor(change > 0 ? TextColor::Green : change < 0 ? TextColor::Red : TextColor::Peach);
    }

    std::string total = std::to_string(m_partner.getTotalScore());
    if (std::ranges::any_of(m_trained, &Trained::selected)) {
        // The plus is added by hand for a gain, while a loss brings its own minus: (+4), (-2), and
        // (0) for no change.
        total += format(" (%s%lld)", pendingSum() > 0 ? "+" : "", pendingSum());
    }
    label("danwei_result1").setText(total);
}
