/*
 * Turns changes in the role's data into what the player sees, either directly as property messages
 * and scrolling text or as notifications posted by name to the scenes. It changes no game data
 * itself, so callers report a change with values they have worked out.
 */
#include "client/Classes/DataStructs/RoleFeedback.h"

#include "client/Classes/DataStructs/BaseData.h"
#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelNotificationQueue.h"

namespace {

void post(const char* name, std::string text) {
    notifications().postNotification(name, std::move(text));
}

void showDifferences(const CAttri& after, const CAttri& before) {
    KelControls::PropertyLines lines;
    for (const EBASEATTRI attribute : kFightAttributes) {
        // Positive for a gain and negative for a loss. Attributes that stayed equal get no line.
        const int change = after.getAttri(attribute) - before.getAttri(attribute);
        if (change != 0) lines.emplace_back(attributeName(attribute), change);
    }
    KelControls::showPropertyMsg(lines);
}

}  // namespace

void showMoneyChange(EMONEY kind, int amount) {
    KelControls::showPropertyMsg({{moneyName(kind), amount}});
}

void playLevelUpEffect() {
    // The effect travels as serialized text, because a notification carries only a string.
    BaseData effect;
    effect.particle = "Levelup.plist";
    effect.action = "Levelup.png";
    post("BaseScene::onPlayParticleAndAction", effect.Serialize());
}

void announceLevel(int level) {
    const std::string number = std::to_string(level);
    KelControls::showScrollingOkText("主角升级到" + number + "级", EScrollMsgDir::Horizontal);
    // Both notifications carry the new level as plain decimal text.
    post("MainScene::onNewbieTipsPopup", number);
    post("MainScene::onUpdateNpcStatus", number);
}

void showRoleAttriInc(const CRoleCombAttri& after, const CRoleCombAttri& before) {
    showDifferences(after.values(), before.values());
}

void showPartnerAttriInc(const CPartnerBeginCombAttri& after, const CPartnerBeginCombAttri& before) {
    showDifferences(after.values(), before.values());
}
