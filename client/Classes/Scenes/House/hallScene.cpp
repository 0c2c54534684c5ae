/*
 * Wires the hall's buttons: one opens the upgrade screen, while the other two only show a message
 * that the feature is still to come.
 */
#include "client/Classes/Scenes/House/hallScene.h"

#include "client/Classes/Scenes/House/houseUpgradeScene.h"

using namespace engine;

hallScene::hallScene(std::string layout) : BaseScene{std::move(layout)} {
    button("hall_upgrade_button").onRelease([] { make<houseUpgradeScene>("house_upgrade_1.json")->runThisScene(); });
    for (const char* name : {"hall_xiaming_button", "hall_weiwang_button"})
        button(name).onRelease([] { ShowExcepMessage("敬请期待！"); });
}
