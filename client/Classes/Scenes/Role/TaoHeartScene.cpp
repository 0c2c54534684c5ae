/*
 * Shows one realm at a time and lets the player raise the role's own. A page change or an accepted
 * upgrade goes through showRealm, which stores the number and redraws the page from the local
 * tables. The upgrade button just sends a request; points and realm change when the reply arrives.
 */
#include "client/Classes/Scenes/Role/TaoHeartScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/TaoismData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr std::size_t kNameCharacters = 4;
// Realm names are cut by bytes, so they must consist of characters that take three bytes in UTF-8.
// A one-byte letter would shift the cuts after it into the middle of a character.
constexpr std::size_t kBytesPerCharacter = 3;

constexpr std::pair<const char*, TaoismInfoColumn> kValues[] = {
    {"taoismZongliang_Label", TaoismInfoColumn::UpgradeDaoxin},
    {"taoismMovesvalue_Label", TaoismInfoColumn::SkillLimit},
    {"taoismMeridiansivalue_Label", TaoismInfoColumn::WuhunLimit},
    {"taoismDanvalue_Label", TaoismInfoColumn::StarsLimit},
    {"taoismGenguvalue_Label", TaoismInfoColumn::Ti},
};
constexpr const char* kProgressWidgets[] = {"taoismDangqianshu_Label", "taoismZongliang_Label", "taoismSlash_Label",
                                            "taoismJindutiao", "taoismJindukuang_ImageView"};

int roleRealm() {
    return getRoleDataParm(getRoleID(), RoleColumn::TaoismId);
}

unsigned rolePoints() {
    return getRoleMoney(getRoleID(), EMONEY::TaoPoints);
}

}  // namespace

TaoHeartScene::TaoHeartScene(std::string layout) : BaseScene{std::move(layout)} {
    button("taoismLeftpageButton").onRelease({this, &TaoHeartScene::TaoHeart_left_ButtonRelease});
    button("taoismRightButton").onRelease({this, &TaoHeartScene::TaoHeart_right_ButtonRelease});
    button("taoismUpgrade_Button").onRelease({this, &TaoHeartScene::TaoHeart_ts_ButtonRelease});
    showRealm(roleRealm());
    doNewBieGuideAStep(false, GuideStep::RaiseRealm);
}

void TaoHeartScene::TaoHeart_ts_ButtonRelease() {
    // Nothing is deducted here, because the reply brings the new balance and realm. The guide
    // moves on without waiting for it.
    getData({UpdateTaoism, getRoleID()});
    doNewBieGuideNextStep(GuideStep::OpenSkills);
}

void TaoHeartScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (!showIfRefused(reply) && reply.code() == UpdateTaoism) onRealmRaised(reply);
}

void TaoHeartScene::onRealmRaised(const ResponseData& reply) {
    Sound::playEffect(g_pConfigData->songs.yueli);
    CGamerRole role;
    if (!role.setID(getRoleID())) return ShowExcepMessage(EXCEP_ILLEGAL_USER);

    const unsigned left = reply.number(1);
    const int realm = reply.number(2);
    // The reply holds the points left, not the price, so the price is the difference: with 500
    // held and 380 left, 120 are taken. If the server reports more than is held, the unsigned
    // subtraction would wrap, so the balance is set outright.
    if (left <= rolePoints()) {
        role.reduceMoney(EMONEY::TaoPoints, rolePoints() - left);
    } else {
        role.setMoney(EMONEY::TaoPoints, left);
    }
    // Must come before showRealm, since the progress and the buttons are worked out from the
    // role's stored realm.
    rowAt<RoleColumn>(getRoleID()).set(RoleColumn::TaoismId, realm);

    playParticleAndAction("RealmUp.plist", "RealmUp.png", {this, &TaoHeartScene::onPlayPaticleAndActionCompleted});
    ShowOkMessage(format("境界升级到%d级", realm));
    showRealm(realm);
}

void TaoHeartScene::showRealm(int realm) {
    m_shownRealm = realm;
    refreshUI();
}

void TaoHeartScene::refreshUI() {
    // Goes first because it may correct m_shownRealm, which the lines below use as a key.
    checkData();
    label("taoismLVvalue_Label").setText(m_shownRealm);
    for (const auto& [name, column] : kValues) label(name).setText(taoismGetDataParam(m_shownRealm, column));

    const std::string name = taoismGetName(m_shownRealm);
    for (std::size_t i = 0; i < kNameCharacters; ++i) {
        // The start is capped at the length because substr throws beyond it. A name of two
        // characters has 6 bytes and gives starts 0, 3, 6 and 6, so the last two labels are
        // emptied.
        const std::size_t start = std::min(i * kBytesPerCharacter, name.size());
        label(format("taoismJingjie%zu_Label", i + 1)).setText(name.substr(start, kBytesPerCharacter));
    }
    checkLeft_Right_Button();
}

void TaoHeartScene::checkData() {
    // Paging adds or subtracts one unchecked and relies on this limit. The lower bound is applied
    // last, so the result is at least 1 even if the table reports a maximum of 0.
    m_shownRealm = std::max(std::min(m_shownRealm, getMaxTaoismLv()), 1);

    const unsigned needed = taoismGetLvUpdateTaoism(m_shownRealm);
    // A realm already passed counts as fully paid, whatever the role holds now.
    const unsigned points = m_shownRealm < roleRealm() ? needed : rolePoints();
    label("taoismDangqianshu_Label").setText(points);
    // 150 points of 400 give 37 percent. A need of 0 takes the 100 branch and so avoids dividing
    // by zero, and ULL keeps the product from overflowing 32 bits.
    loadingBar("taoismJindutiao").setPercent(points < needed ? static_cast<int>(100ULL * points / needed) : 100);
}

void TaoHeartScene::checkLeft_Right_Button() {
    const int own = roleRealm();
    const int last = getMaxTaoismLv();
    button("taoismLeftpageButton").setVisible(m_shownRealm != 1);
    button("taoismRightButton").setVisible(m_shownRealm != last);
    // With own realm 5 of 10, page 5 has the upgrade button and the progress, pages 1 to 4 have
    // the progress and the state image, and pages 6 to 10 have none of these.
    button("taoismUpgrade_Button").setVisible(m_shownRealm == own && own != last);
    for (const char* name : kProgressWidgets) widget(name).setVisible(m_shownRealm <= own && m_shownRealm != last);
    widget("taoismStatelevel_ImageView").setVisible(m_shownRealm < own || own >= last);
}
