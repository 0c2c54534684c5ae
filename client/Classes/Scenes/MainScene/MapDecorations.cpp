/*
 * Places a map's moving ornaments on two parents and keeps a handle to each so that they can be
 * taken off again. add() chooses by map id which helpers to run; the helpers take models,
 * positions and depths mostly from the settings and return the new node, or null if there was no
 * model. Movement is left to endless actions on the nodes, so nothing here runs per frame.
 * remove() must come between two calls of add(), which overwrites handles without removing their
 * nodes.
 */
#include "client/Classes/Scenes/MainScene/MapDecorations.h"

#include <array>

#include "client/Classes/Widgets/Leaf.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/gui/ImageView.h"

using namespace engine;
using namespace KelUtilities;

namespace {

// Map ids, counted up from 1 without gaps, so kCloudPeak is 12. The settings' list follows the
// same order, one place lower.
enum Town {
    kPeachCreek = 1,
    kBluestone,
    kBambooDell,
    kRiverFerry,
    kBrocadeCity,
    kMapleStation,
    kSunsetTemple,
    kWildGoosePass,
    kSandMarket,
    kCrowRidge,
    kMoonValley,
    kCloudPeak,
};

constexpr int kWindZ = 200;
constexpr int kCloudsZ = 1;
constexpr Vec2 kCloudsFrom{-500, 720};
constexpr Vec2 kCloudsTo{1480, 720};
constexpr float kCloudsSeconds = 5;
constexpr Vec2 kTrailingCloud{280, 0};
constexpr float kFlightSeconds = 2;

struct Ornament {
    std::string model;
    glm::ivec2 position{};
    int z = 0;

    // Swaps the model but keeps the configured position and depth.
    Ornament as(std::string other) const { return {std::move(other), position, z}; }
};

/// Three without a model for a map that the settings do not list.
std::array<Ornament, 3> ornamentsOf(int mapId) {
    const auto& entries = g_pConfigData->mainMaps.mapAnimations;
    // Ids start at 1 and the list at 0: map 5 reads entry 4. Map 0 gives -1 and is turned away
    // below.
    const int nMapPos = mapId - 1;
    if (nMapPos < 0 || nMapPos >= std::ssize(entries)) return {};
    const settings::MapAnimation& entry = entries[nMapPos];
    return {{{entry.model01, {entry.posX01, entry.posY01}, entry.zorder01},
             {entry.model02, {entry.posX02, entry.posY02}, entry.zorder02},
             {entry.model03, {entry.posX03, entry.posY03}, entry.zorder03}}};
}

Ref<Action> passingForever(Vec2 from, Vec2 to, float seconds) {
    // The move of zero seconds jumps back to the start of the path, so each round begins there and
    // not where the last one ended.
    return act::forever(act::sequence(act::moveTo(0, autoPoint(from)), act::moveTo(seconds, autoPoint(to))));
}

/// Null for an ornament without a model.
Ref<Node> addOrnament(Node& parent, const Ornament& ornament) {
    const Ref<NodeContainer> container = createArmatureContainer(ornament.model);
    if (!container) return nullptr;
    autoScale(*container);
    container->setPosition(autoPoint(ornament.position));
    return &parent.addChild(container, ornament.z);
}

Ref<Node> addFlying(Node& parent, const Ornament& ornament) {
    const glm::ivec2 from = ornament.position;
    // The path ends at twice the x and one and a half times the y of its start, in whole numbers:
    // from (300, 201) it leads to (600, 301), since 603 / 2 drops the half.
    const Vec2 to{2 * from.x, 3 * from.y / 2};
    Ref<Node> flier = addOrnament(parent, ornament);
    if (flier) flier->run(passingForever(from, to, kFlightSeconds));
    return flier;
}

Ref<Node> addClouds(Node& parent, Vec2 first, Vec2 second, int z) {
    auto& clouds = parent.addChild(make<NodeContainer>(), z);
    for (const auto& [picture, position] : {std::pair{"yunwu_1.png", first}, {"yunwu_2.png", second}}) {
        // The pictures are placed relative to their container, and only the container is scaled
        // and moved, so the two keep their distance while they drift.
        auto& cloud = clouds.add<ImageView>(picture);
        cloud.setAnchor({0, 1});
        cloud.setPosition(position);
    }
    autoScale(clouds);
    clouds.setPosition(autoPoint(kCloudsFrom));
    // The clouds cross 1980 design units in 5 seconds, from beyond the left edge at -500 to 1480,
    // and then start over.
    clouds.run(passingForever(kCloudsFrom, kCloudsTo, kCloudsSeconds));
    return &clouds;
}

std::vector<std::string> leavesOf(int mapId) {
    switch (mapId) {
        case kBluestone:
        case kBambooDell: return {"huaban_1.png", "huaban_2.png", "huaban_3.png"};
        case kMoonValley: return {"luoye_1.png", "luoye_2.png", "luoye_3.png"};
        case kCloudPeak: return {"luoye_4.png", "luoye_5.png"};
        default: return {};
    }
}

}  // namespace

void MapDecorations::add(int mapId, Node& mapPanel, Node& uiLayer) {
    if (const auto leaves = leavesOf(mapId); !leaves.empty()) m_pLeaf = &uiLayer.add<Leaf>(leaves);

    const auto [first, second, third] = ornamentsOf(mapId);
    // Maps missing from this switch have no ornaments, though kBluestone, kMoonValley and
    // kCloudPeak still get their leaves above.
    switch (mapId) {
        case kPeachCreek:
            m_pContainer01 = addOrnament(mapPanel, first);
            m_pContainer02 = addOrnament(uiLayer, second);
            break;
        case kBambooDell: m_pContainer01 = addOrnament(mapPanel, first); break;
        case kRiverFerry:
            m_pContainer01 = addOrnament(mapPanel, first);
            m_pContainer02 = addOrnament(mapPanel, second);
            m_pContainer03 = addOrnament(mapPanel, third);
            m_pContainer04 =
                addOrnament(uiLayer, {"kuangfen02", {kLayoutSize.width / 2, kLayoutSize.height / 2}, kWindZ});
            break;
        case kBrocadeCity:
            m_pContainer01 = addFlying(mapPanel, first);
            m_pContainer02 = addFlying(mapPanel, second);
            m_pContainer03 = addOrnament(mapPanel, third);
            // The second picture trails the first by 280 units, and the pair shares the depth of
            // the third ornament.
            m_pContainer04 = addClouds(mapPanel, {0, 0}, kTrailingCloud, third.z);
            break;
        case kSunsetTemple:
        case kWildGoosePass:
        case kSandMarket:
            // These maps use only the positions of their first two ornaments, as places for the
            // two cloud pictures; the models are not loaded.
            m_pContainer04 = addClouds(mapPanel, autoPoint(first.position), autoPoint(second.position), kCloudsZ);
            break;
        case kCrowRidge:
            m_pContainer01 = addOrnament(mapPanel, first.as("qizhi6"));
            m_pContainer02 = addOrnament(mapPanel, second.as("luhuo"));
            break;
        default: break;
    }
}

void MapDecorations::remove() {
    for (Ref<Node>* member : {&m_pContainer01, &m_pContainer02, &m_pContainer03, &m_pContainer04, &m_pLeaf}) {
        // The member is emptied before the node is removed, so a second call finds null and does
        // nothing, while the local reference keeps the node alive during its removal.
        if (const Ref<Node> decoration = std::exchange(*member, nullptr)) decoration->remove();
    }
}
