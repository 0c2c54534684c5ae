#include "client/Classes/AppDelegate.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Widgets/RolePanel.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/Settings/Settings.h"
#include "server/core/Text.h"
#include "tests/player/Hub.h"
#include "tests/player/Sight.h"

using namespace engine;
using hub::Npc;

namespace {

int figureCount() {
    return std::ssize(sight::widgetsNamed("ArmaturePlusPanel"));
}

void switchToTown(Player& player, int town) {
    player.tap("zjm_ysjbj");
    KelNotificationQueue::sharedNotificationQueue().postNotification("MainScene::mapSwitchEvent", std::to_string(town));
    player.settle();
}

TEST(Hub, ShowsTheRoleItsTownAndItsNews) {
    Player player{Player::Demo{}};
    player.wait(5);
    player.shot();

    EXPECT_EQ(player.text("Label_rolelv"), "60");
    EXPECT_EQ(player.text("zjm_gold"), std::to_string(player.gold()));
    EXPECT_TRUE(player.isShown("ImageView_mails"));
    EXPECT_TRUE(player.stage().hasLogged("\"roleName\":"));

    hub::talkTo(player, Npc::Smith);
    player.shot("npc");
    player.tap("TalkNpcDialogWidget_gb");
    EXPECT_FALSE(player.isShown("TalkNpcDialogWidget"));

    player.tap("zjm_npcPanel");
    player.shot("task");

    player.pressBack();
    EXPECT_THAT(player.hostQuestions(), testing::ElementsAre("大侠！还有更多活动等着您，确定退出?"));
}

TEST(Hub, EveryTownHasItsOwnBackdropAndPeople) {
    constexpr int kTownsfolkAndRole = 6;
    Player player{Role{}.level(30)};

    for (int town = 12; town >= 1; --town) {
        switchToTown(player, town);
        player.wait(2);
        player.shot("town" + std::to_string(town));
        EXPECT_EQ(AppDelegate::instance()->player()->getMapID(), town);
        EXPECT_EQ(figureCount(), kTownsfolkAndRole + (town == 1 ? 2 : 0)) << town;
    }
}

}  // namespace
