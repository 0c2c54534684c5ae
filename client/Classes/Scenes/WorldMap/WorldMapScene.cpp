/*
 * Shows the towns that the role's level opens and a blinking marker on one of them. Pressing a
 * town moves the marker there; releasing it posts the town's id to the hub and closes the map. The
 * battle button takes the other way: it only sends a request, and the reply, once accepted,
 * resumes the story chapters. Towns, places and ids are tied together by widget tags.
 */
#include "client/Classes/Scenes/WorldMap/WorldMapScene.h"

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Chapters/ChapterChain.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

struct Town {
    const char* button;
    int level;
};

constexpr Town kTowns[] = {{"fz", 0},  {"gz", 10}, {"ly", 20}, {"mg", 30}, {"jx", 40},  {"jc", 50},
                           {"cd", 60}, {"xy", 70}, {"ca", 80}, {"yz", 90}, {"xx", 200}, {"dl", 200}};

constexpr int kChaptersLevel = 2;
/// A town's place is tagged with this plus its id, and its button's tag ends in the id too.
constexpr int kPlaceTags = 100;
constexpr int kMarkerTag = 20;
constexpr float kBlinkSeconds = 0.5f;
/// A stage opened from here learns how far the role has come from its own progress reply.
constexpr int kFightsBeforeProgress = 0;

int mapIdOf(const Widget& town) {
    // A tag of 205 gives town 5, so ids have to stay below 100.
    return town.tag() % kPlaceTags;
}

}  // namespace

WorldMapScene::WorldMapScene(int mapId) : BaseScene{"WorldMap.json"} {
    Widget& marker = widget("zz");
    marker.setTag(kMarkerTag);
    marker.run(act::forever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds))));
    markTown(mapId);

    for (const auto& [name, level] : kTowns) {
        button(name).onPush({this, &WorldMapScene::onButtonPush});
        button(name).onRelease({this, &WorldMapScene::buttonRelease});
        // A role of level 25 sees the towns for levels 0, 10 and 20.
        button(name).setVisible(getRoleLevel() >= level);
    }
    button("Battle").onRelease({this, &WorldMapScene::chapterReleaseEvent});
    button("Battle").setVisible(getRoleLevel() >= kChaptersLevel);

    doNewBieGuideAStep(false, GuideStep::OpenChapters);
}

void WorldMapScene::markTown(int mapId) {
    // Without a place for this id the marker stays where it is.
    if (const Widget* place = findByTag(kPlaceTags + mapId)) widget("zz").setPosition(place->position());
}

void WorldMapScene::onButtonPush(Widget& town) {
    markTown(mapIdOf(town));
}

void WorldMapScene::buttonRelease(Widget& town) {
    KEL_LOG("%s", town.name().c_str());
    // The id travels as text. It is read from the button's tag before the scene is closed.
    notifications().postNotification("MainScene::mapSwitchEvent", std::to_string(mapIdOf(town)));
    closeThisScene();
}

void WorldMapScene::chapterReleaseEvent() {
    getData(GetInstanceChapterId);
}

void WorldMapScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused request ends here, and the map stays open.
    if (showIfRefused(reply)) return;
    if (reply.code() == GetInstanceChapterId) kStoryChapters.resume(reply, kFightsBeforeProgress);
}
