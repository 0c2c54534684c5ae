// The astrolabe: three tracks of nine stars, which are lit in turn and refined, and the self fate that crowns them.

#include <algorithm>

#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/Classes/Scenes/Partners/PartnerConsolidationScene.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// One track and the layout's widgets for it: the panel that is tapped, the highlight shown while
// it is chosen, the large picture and the label that counts its lit stars.
struct Track {
    ECOMBATTRI id;
    const char* name;
    const char* panel;
    const char* selection;
    const char* picture;
    const char* counter;
};

constexpr Track kTracks[] = {
    {ECOMBATTRI::Attack, "猛虎星", "mhx_Panel", "jxxp_zzs", "jxxp_mhx.png", "mhx_Label"},
    {ECOMBATTRI::Hp, "血牛星", "xnx_Panel", "jxxp_zzy", "jxxp_xnx.png", "xnx_Label"},
    {ECOMBATTRI::Defence, "豪熊星", "hxx_Panel", "jxxp_zzz", "jxxp_hxx.png", "hxx_Label"},
};

/// An attribute that the astrolabe raises, with the labels of its value and of its track's bonus.
struct Raised {
    EBASEATTRI attribute;
    ECOMBATTRI track;
    const char* value;
    const char* bonus;
};

// Crit and Hit share the Attack track's bonus, and Toughness and Evade share Defence's, while Hp
// raises Speed alone. The label names are layout keys and do not tell which attribute they show;
// the rows decide that.
constexpr Raised kRaised[] = {
    {EBASEATTRI::Speed, ECOMBATTRI::Hp, "HpLable", "HpProbabilityLable"},
    {EBASEATTRI::Crit, ECOMBATTRI::Attack, "OutAtkLable", "OutAtkProbabilityLable"},
    {EBASEATTRI::Hit, ECOMBATTRI::Attack, "InAtkLable", "InAtkProbabilityLable"},
    {EBASEATTRI::Toughness, ECOMBATTRI::Defence, "OutDefLable", "OutDefProbabilityLable"},
    {EBASEATTRI::Evade, ECOMBATTRI::Defence, "InDefLable", "InDefProbabilityLable"},
};

/// What the pictures of the stars are named by.
constexpr const char* kNumerals[kStarsPerTrack] = {"y", "er", "s", "si", "w", "l", "q", "b", "j"};
// Three stars share a flash picture, so the nine stars need exactly the three entries of kFlashes.
constexpr int kStarsPerFlash = 3;
constexpr const char* kFlashes[] = {"jxxp_fgl.png", "jxxp_fgh.png", "jxxp_fgo.png"};
constexpr const char* kActionButtons[] = {"qh_Panel03", "xl_Panel03"};
// A star's number is its tag modulo this, so a tag of 203 would mean star 3. Tags in the layout
// have to keep that remainder.
constexpr int kStarTags = 200;

// The third parameter of the reply to StrengthAstrolabe. A value not listed here changes no star
// in onStarStrengthened.
enum StrengthenStatus { kFailed = 0, kLit = 1, kLacksInnerForce = 34 };

constexpr Color kLockedColor{166, 166, 166};
constexpr Color kActiveColor{0, 255, 104};

constexpr float kSparksScale = 1.8f;
constexpr float kWaitingHeight = 800;
constexpr float kEntranceGapSeconds = 0.2f;
constexpr float kEntranceSeconds = 1.5f;
constexpr float kEntranceSwing = 200;
constexpr float kEntranceDegrees = 1080;
constexpr int kFlashZ = 2;
constexpr float kFlashSeconds = 0.5f;
constexpr float kTrackFadeSeconds = 0.3f;
constexpr float kQuestionFadeSeconds = 0.5f;
constexpr float kBobSeconds = 0.2f;
constexpr Vec2 kBob{0, -25};

// Rates are integers in which kRateUnit is the whole. The division drops any fraction of a
// percent, so labels show whole percents.
int percent(int rate) {
    return rate / (kRateUnit / 100);
}

std::string percentText(int rate) {
    return format("%d%%", percent(rate));
}

// Gives an empty name for a value that has no row in kTracks, such as None.
std::string getAstroNameFromEBaseAttri(ECOMBATTRI id) {
    const Track* track = std::ranges::find(kTracks, id, &Track::id);
    return track != std::end(kTracks) ? track->name : "";
}

std::string getNameFromEBaseAttri(ECOMBATTRI track) {
    return getAttriCombName(static_cast<int>(track));
}

std::string rangeText(ECOMBATTRI track, int low, int high) {
    return format("%s%d%%-%d%%", getNameFromEBaseAttri(track).c_str(), percent(low), percent(high));
}

// Running actions are stopped first, so a fade-out that is still under way cannot go on to hide
// the node after it has been shown again. Opacity starts at 0 because the node may already be
// visible.
void fadeIn(Node& node, float seconds) {
    node.stopActions();
    node.setVisible(true);
    node.setOpacity(0);
    node.run(act::fadeIn(seconds));
}

// Numbers count from 1. kSelfFate, which is -100, fails this test, as does the 10 that follows a
// full track.
bool isStar(int number) {
    return number >= 1 && number <= kStarsPerTrack;
}

}  // namespace

// Runs before the entrance: it records where the stars belong, lifts them out of view, connects
// the buttons and fills the labels for the default track.
void PartnerConsolidationScene::initAstrolabePanel() {
    for (const Track& track : kTracks) {
        widget(track.selection).setVisible(false);
        widget(track.panel).onTap([this, id = track.id] { chooseTrack(id); });
    }
    for (int number = 1; number <= kStarsPerTrack; ++number) {
        Widget& waiting = star(number);
        // The place has to be read before the next line moves the star, since the entrance and the
        // cursor both rely on m_starPlaces afterwards.
        m_starPlaces[number - 1] = waiting.position();
        waiting.setPosition({waiting.position().x, kWaitingHeight * windowFactors().y});
        waiting.onTap([this](Widget& tapped) { chooseStar(tapped.tag() % kStarTags); });
    }
    for (const char* name : kActionButtons) {
        button(name).onRelease({this, &PartnerConsolidationScene::requestStarAction});
    }
    button("bmx_Button_Panel03").onRelease({this, &PartnerConsolidationScene::chooseSelfFate});
    button("cz_Panel03").onRelease({this, &PartnerConsolidationScene::askToReset});
    button("ResetUIConfirmButton").onRelease({this, &PartnerConsolidationScene::confirmReset});
    button("ResetUICanelButton").onRelease({this, &PartnerConsolidationScene::closeResetQuestion});
    for (const char* name : {"atroImage", "star_zz", "ResetUIImageView"}) widget(name).setVisible(false);

    m_sparks.setPosition(widget("atroImage").position());
    KelUtilities::autoScale(m_sparks, kSparksScale);

    showPartner("IconPanel03", "PartnerNameInPanel03");
    showSelfFateState(selfFateBonus());
    updateAttriProbability();
    // With a full track this passes 10, which updateProperty brings back to 9.
    updateProperty(litStars() + 1);
}

Widget& PartnerConsolidationScene::star(int number) const {
    return widget(format("star%d", number));
}

// The entrance

void PartnerConsolidationScene::panel3ActionEvent() {
    // The entrance plays once in the life of the scene. Later calls restart the sparks and go idle
    // at once, whereas the first call leaves setIdle to finishEntrance, at the end of the chain.
    if (std::exchange(m_starsHaveEntered, true)) {
        m_sparks.restart();
        return setIdle();
    }
    for (int number = 1; number <= kStarsPerTrack; ++number) {
        const Vec2 place = m_starPlaces[number - 1];
        const auto fall =
            act::bezierTo(kEntranceSeconds, KelUtilities::autoPoint(place.x - kEntranceSwing, place.y / 2),
                          KelUtilities::autoPoint(place), place);
        // Star 1 starts at once and star 9 after 8 * 0.2 = 1.6 seconds, landing at 3.1. The turn
        // of 1080 degrees is three full circles, so a star ends at the angle it started from.
        star(number).run(act::sequence(act::delay((number - 1) * kEntranceGapSeconds),
                                       act::spawn(fall, act::rotateBy(kEntranceSeconds, kEntranceDegrees)),
                                       act::call([this, number] {
                                           // All falls last equally long and star 9 starts last,
                                           // so its landing means that the others are down.
                                           if (number == kStarsPerTrack) onStarsLanded();
                                       })));
    }
}

// The nine flashes start together and last one second, so the callback of the ninth alone carries
// the chain on, and finishEntrance runs once.
void PartnerConsolidationScene::onStarsLanded() {
    for (int number = 1; number <= kStarsPerTrack; ++number) {
        flashStar(number, "jxxp_fg.png", [this, number] {
            if (number == kStarsPerTrack) finishEntrance();
        });
    }
}

void PartnerConsolidationScene::finishEntrance() {
    // Choosing the track also selects a star and places the cursor, so this comes before the
    // cursor is made visible.
    chooseTrack(ECOMBATTRI::Attack);
    widget("star_zz").setVisible(true);
    // The bobbing runs on the child picture, not on star_zz itself, so moveCursor can set the
    // cursor's position without disturbing it. Down 25 and up 25 cancel out, so the picture does
    // not drift.
    widget("star_zz")
        .widget("ImageView")
        .run(act::forever(act::sequence(act::moveBy(kBobSeconds, kBob), act::moveBy(kBobSeconds, -kBob))));
    m_sparks.restart();
    setIdle();
}

// The flash is a child of the star and removes itself once it has faded in and out, half a second
// each. The callback runs just before the removal.
void PartnerConsolidationScene::flashStar(int number, const char* picture, Callback<> done) {
    ImageView& flash = star(number).addChild(make<ImageView>(picture), kFlashZ);
    flash.setName("starLens");
    flash.setOpacity(0);
    flash.run(act::sequence(act::fadeIn(kFlashSeconds), act::fadeOut(kFlashSeconds), act::call([done] { done(); }),
                            act::remove()));
}

void PartnerConsolidationScene::lightenStarLen(int number) {
    if (!isStar(number)) return;
    // Star 5 gives (5 - 1) / 3 = 1, the second picture. The scene turns idle when the flash ends,
    // not when it starts.
    flashStar(number, kFlashes[(number - 1) / kStarsPerFlash], {this, &PartnerConsolidationScene::setIdle});
}

// Choosing

void PartnerConsolidationScene::chooseTrack(ECOMBATTRI chosen) {
    // Set before anything else because litStars() reads m_track. The last call then redraws the
    // stars for the new track and moves the selection to the next star to be lit.
    m_track = chosen;
    for (const Track& track : kTracks) {
        widget(track.selection).setVisible(false);
        if (track.id != chosen) continue;
        fadeIn(widget(track.selection), kTrackFadeSeconds);
        image("atroImage").setPicture(track.picture);
        fadeIn(widget("atroImage"), kTrackFadeSeconds);
    }
    starsActivatedDisplay(litStars());
}

void PartnerConsolidationScene::chooseStar(int number) {
    if (!isStar(number)) return;
    m_selectedStar = number;
    moveCursor("jxxp_xzp.png", m_starPlaces[number - 1]);
    // Lit stars can be refined and the next one can be lit. With four lit, stars 1 to 5 enable the
    // buttons, while star 6 still shows its costs and chances with the buttons off.
    enableActionButtons(number <= litStars() + 1);
    updateProperty(number);
}

// Stores kSelfFate in place of a star's number, which requestStarAction tests for. The button that
// leads here is enabled only while the partner has a self fate.
void PartnerConsolidationScene::chooseSelfFate() {
    m_selectedStar = kSelfFate;
    moveCursor("jxxp_xzp_tm.png", widget("bmx_Button_Panel03").position());
    enableActionButtons(true);
    updateSelfProperty();
}

// Requests

void PartnerConsolidationScene::requestStarAction() {
    // kSelfFate is negative and so passes this bound; a star beyond the next one to be lit does
    // not.
    if (isBusy() || m_selectedStar > litStars() + 1) return;

    // Has to be tested first: -100 is also below litStars() and would otherwise be sent as a star
    // to refine.
    if (m_selectedStar == kSelfFate) {
        getData({RefineSelfFate, m_partner.id()});
    } else if (m_selectedStar <= litStars()) {
        getData({RefineAstrolabe, m_partner.id(), m_track, m_selectedStar});
    } else {
        // Only the next unlit star can reach this branch, so the request names the track and no
        // star. With four lit, star 3 is refined above and star 5 is lit here.
        getData({StrengthAstrolabe, m_partner.id(), m_track});
    }
    // Both action buttons stay off until updateAttriProbability or a new selection enables them,
    // and BUSY turns away a further request meanwhile.
    enableActionButtons(false);
    m_actionStatus = BUSY;
}

void PartnerConsolidationScene::askToReset() {
    if (isBusy()) return;
    fadeIn(widget("ResetUIImageView"), kQuestionFadeSeconds);
    // closeResetQuestion starts the sparks again, whether the player confirms or cancels.
    m_sparks.stop();
}

void PartnerConsolidationScene::confirmReset() {
    if (isBusy()) return;
    getData({ResetAstrolabe, m_partner.id()});
    closeResetQuestion();
    // This enables the action buttons although the reply is still to come. BUSY, set on the next
    // line, is what keeps requestStarAction from sending. The stars themselves change in
    // onAstrolabeReset.
    updateAttriProbability();
    m_actionStatus = BUSY;
}

void PartnerConsolidationScene::closeResetQuestion() {
    Widget& question = widget("ResetUIImageView");
    // Ends a fade-in that is still running, which would otherwise work against the fade-out.
    // Hiding comes after the fade, and the sparks return last.
    question.stopActions();
    question.run(
        act::sequence(act::fadeOut(kQuestionFadeSeconds), act::hide(), act::call([this] { m_sparks.restart(); })));
}

// Replies

void PartnerConsolidationScene::onStarRefined(const ResponseData& reply) {
    playOutcome(true);
    // Taken before the row changes, because showPartnerAttriInc needs the attributes of both
    // moments. The other replies here keep the same order.
    const CPartnerBeginCombAttri before{getRoleID(), m_partner.id()};
    const int number = reply.number(3);
    m_partner.refineAstrolabe(ECOMBATTRI{reply.number(2)}, number, reply.number(4));
    lightenStarLen(number);
    updateAttriProbability();
    updateProperty(number);
    showPartnerAttriInc({getRoleID(), m_partner.id()}, before);
}

// Applies the server's verdict on lighting the next star, and moves the selection on when the row
// may have changed.
void PartnerConsolidationScene::onStarStrengthened(const ResponseData& reply) {
    const CPartnerBeginCombAttri before{getRoleID(), m_partner.id()};
    const int status = reply.number(3);
    if (status == kLit || status == kFailed) {
        playOutcome(true);
        // A failed attempt is passed to the row too, with 0 in place of the fourth parameter.
        m_partner.strengthAstrolabe(ECOMBATTRI{reply.number(2)}, status == kLit ? reply.number(4) : 0);
        // litStars() is read after the row was updated, so it names the star that has just been
        // lit rather than the one before it.
        if (status == kLit) lightenStarLen(litStars());
        starsActivatedDisplay(litStars());
        showSelfFateState("已激活");
        // Comes after starsActivatedDisplay, which selects a star and would otherwise take the
        // selection away from the self fate.
        if (m_partner.getSelfFateType() != ECOMBATTRI::None) chooseSelfFate();
    } else if (status == kLacksInnerForce) {
        playOutcome(false);
        KEL_LOG("感悟不足");
    }
    // Runs whatever the status was, so the action buttons that the request disabled come back even
    // when no star changed.
    updateAttriProbability();
    showPartnerAttriInc({getRoleID(), m_partner.id()}, before);
}

void PartnerConsolidationScene::onSelfFateRefined(const ResponseData& reply) {
    playOutcome(true);
    const CPartnerBeginCombAttri before{getRoleID(), m_partner.id()};
    m_partner.refineSelfFate(reply.number(1));
    showSelfFateState(selfFateBonus());
    updateAttriProbability();
    updateSelfProperty();
    showPartnerAttriInc({getRoleID(), m_partner.id()}, before);
}

// The row is reset first, since the stars, the counters and the self fate label are all drawn from
// it.
void PartnerConsolidationScene::onAstrolabeReset() {
    const CPartnerBeginCombAttri before{getRoleID(), m_partner.id()};
    m_partner.resetAstrolabe();
    starsActivatedDisplay(litStars());
    updateAttriProbability();
    showSelfFateState({});
    showPartnerAttriInc({getRoleID(), m_partner.id()}, before);
}

// What is shown

void PartnerConsolidationScene::starsActivatedDisplay(int lit) {
    for (int number = 1; number <= kStarsPerTrack; ++number) {
        // An unlit star's picture has an h before its numeral: star 4 is jxxp_si.png when lit and
        // jxxp_hsi.png when not.
        star(number)
            .image("ImageView_Clone")
            .setPicture(format("jxxp_%s%s.png", number <= lit ? "" : "h", kNumerals[number - 1]));
    }
    // Selects the next star to light: star 1 when none is lit, and star 9 when the track is full.
    chooseStar(std::min(lit + 1, kStarsPerTrack));
}

void PartnerConsolidationScene::moveCursor(const char* picture, Vec2 place) {
    image("star_zz").setPicture(picture);
    image("star_zz").setPosition(place);
}

void PartnerConsolidationScene::enableActionButtons(bool enabled) {
    for (const char* name : kActionButtons) button(name).setEnabled(enabled);
}

// The given text is used only while the partner has a self fate. Without one the label says that
// it is not active, and the button is disabled.
void PartnerConsolidationScene::showSelfFateState(const std::string& activeText) {
    const bool active = m_partner.getSelfFateType() != ECOMBATTRI::None;
    button("bmx_Button_Panel03").setEnabled(active);
    label("bmx_Lable_Panel03").setText(active ? activeText : "尚未激活");
    label("bmx_Lable_Panel03").setColor(active ? kActiveColor : kLockedColor);
}

std::string PartnerConsolidationScene::selfFateBonus() const {
    const ECOMBATTRI track = m_partner.getSelfFateType();
    return track == ECOMBATTRI::None ? "" : getNameFromEBaseAttri(track) + percentText(m_partner.getSelfFate());
}

// Besides redrawing the bonuses and the counts of lit stars, this enables the action buttons,
// which the reply handlers rely on.
void PartnerConsolidationScene::updateAttriProbability() {
    for (const Raised& raised : kRaised) {
        label(raised.bonus).setText(m_partner.getAstrolabeProbabilityAddPercent(raised.track));
    }
    for (const Track& track : kTracks) label(track.counter).setText(m_partner.getMaxStarPos(track.id));
    label("AstroNum").setText(format("%d/%d", m_partner.getStarNum(), kSelfFateStars));
    enableActionButtons(true);
}

void PartnerConsolidationScene::showAstrolabeAttributes() {
    const CPartnerBeginCombAttri attributes{getRoleID(), m_partner.id()};
    for (const Raised& raised : kRaised) label(raised.value).setText(attributes.getAttriData(raised.attribute));
    label("label_jxxp_dangqianneili").setText(heldMoneyText(EMONEY::InnerForce));
}

void PartnerConsolidationScene::updateProperty(int star) {
    const int number = std::clamp(star, 1, kStarsPerTrack);
    showAstrolabeAttributes();
    // The cost shown is that of the action the button would take. With four lit, star 5 shows the
    // price of lighting and star 3 the price of refining.
    label("Ganwu_ConsumptionLable")
        .setText(number > litStars() ? CRolePartner::getStrengthGanwuConsumption(m_track, number)
                                     : CRolePartner::getRefineGanwuConsumption(m_track, number));
    label("StrengthProbilityLable").setText(percentText(CRolePartner::getStrengthProbability(m_track, number)));
    label("AstrolabeNameLable").setText(getAstroNameFromEBaseAttri(m_track));
    label("AstrolabeGradeLable").setText(format("第%d级", number));
    label("CurrentResultLable").setText(percentText(m_partner.getCurrentAstrolabeProbability(m_track, number)));
    label("RefineResultLable")
        .setText(rangeText(m_track, CRolePartner::getRefineHRangeProbability(m_track, number),
                           CRolePartner::getRefineTRangeProbability(m_track, number)));
}

// The self fate's counterpart of updateProperty, writing to the same labels. It has no grade, so
// that label is emptied, and its chance is shown as the full rate.
void PartnerConsolidationScene::updateSelfProperty() {
    const ECOMBATTRI track = m_partner.getSelfFateType();
    showAstrolabeAttributes();
    label("Ganwu_ConsumptionLable").setText(CRolePartner::getSelfFateRefineGanwu(track));
    label("StrengthProbilityLable").setText(percentText(kRateUnit));
    label("AstrolabeNameLable").setText("本命星");
    label("AstrolabeGradeLable").setText("");
    label("CurrentResultLable").setText(percentText(m_partner.getSelfFate()));
    label("RefineResultLable")
        .setText(rangeText(track, CRolePartner::getSelfFateRefineHRangeProbability(track),
                           CRolePartner::getSelfFateRefineTRangeProbabilit(track)));
}
