/*
 * Opens the rooms of the house from a table that pairs a button with a role level and a function
 * that runs the room's scene. The constructor wires the buttons and sets their visibility once,
 * while the maid and the background are loaded on entering.
 */
#include "client/Classes/Scenes/House/houseScene.h"

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/House/Household.h"
#include "client/Classes/Scenes/House/hallScene.h"
#include "client/Classes/Scenes/House/ingotTreeScene.h"
#include "client/Classes/Scenes/House/maidHouseScene.h"

using namespace engine;

namespace {

constexpr struct {
    const char* button;
    int level;
    void (*open)();
} kRooms[] = {
    {"house_hall_button", 25, [] { make<hallScene>("hall_1.json")->runThisScene(); }},
    {"house_maid_button", 25, [] { make<maidHouseScene>("maid_house_1.json")->runThisScene(); }},
    {"house_ingot_tree_button", 28, [] { make<ingotTreeScene>("goldIngotTree_1.json")->runThisScene(); }},
};

}  // namespace

houseScene::houseScene(std::string layout) : BaseScene{std::move(layout)} {
    for (const auto& room : kRooms) {
        button(room.button).onRelease([open = room.open] { open(); });
        // A role of level 26 sees the hall and the maid but not the ingot tree, which appears from
        // 28.
        button(room.button).setVisible(getRoleLevel() >= room.level);
    }
}

void houseScene::onEnter() {
    // Done on entering rather than in the constructor, so a house or maid level that changed
    // meanwhile shows on return.
    loadPictures();
    BaseScene::onEnter();
}

void houseScene::loadPictures() {
    Household::showMaid(image("ImageView"), label("Label__nvpu_name"));
    if (const auto house = rowAt<HouseInfoColumn>(Household::houseLevel()))
        image("house_background").setPicture(house.text(HouseInfoColumn::FullPic));
}
