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

    Ornament as(std::string other) const { return {std::move(other), position, z}; }
};

/// Three without a model for a map that the settings do not list.
std::array<Ornament, 3> ornamentsOf(int mapId) {
    const auto& entries = g_pConfigData->mainMaps.mapAnimations;
    if (mapId < 1 || mapId > std::ssize(entries)) return {};
    const settings::MapAnimation& entry = entries[mapId - 1];
    return {{{entry.model01, {entry.posX01, entry.posY01}, entry.zorder01},
             {entry.model02, {entry.posX02, entry.posY02}, entry.zorder02},
             {entry.model03, {entry.posX03, entry.posY03}, entry.zorder03}}};
}

Ref<Action> passingForever(Vec2 from, Vec2 to, float seconds) {
    return act::forever(act::sequence(act::moveTo(0, autoPoint(from)), act::moveTo(seconds, autoPoint(to))));
}

class Decorator {
public:
    Decorator(Node& mapPanel, Node& uiLayer) : m_mapPanel{mapPanel}, m_uiLayer{uiLayer} {}

    void behind(const Ornament& ornament) { place(ornament, m_mapPanel); }
    void inFront(const Ornament& ornament) { place(ornament, m_uiLayer); }

    void flying(const Ornament& ornament) {
        const glm::ivec2 from = ornament.position;
        const Vec2 to{2 * from.x, 3 * from.y / 2};
        if (Node* node = place(ornament, m_mapPanel)) node->run(passingForever(from, to, kFlightSeconds));
    }

    void clouds(Vec2 first, Vec2 second, int z) {
        auto& clouds = m_mapPanel.addChild(make<NodeContainer>(), z);
        for (const auto& [picture, position] : {std::pair{"yunwu_1.png", first}, {"yunwu_2.png", second}}) {
            auto& cloud = clouds.add<ImageView>(picture);
            cloud.setAnchor({0, 1});
            cloud.setPosition(position);
        }
        autoScale(clouds);
        clouds.setPosition(autoPoint(kCloudsFrom));
        clouds.run(passingForever(kCloudsFrom, kCloudsTo, kCloudsSeconds));
        m_added.emplace_back(&clouds);
    }

    void leaves(std::vector<std::string> pictures) { m_added.emplace_back(&m_uiLayer.add<Leaf>(std::move(pictures))); }
    void petals() { leaves({"huaban_1.png", "huaban_2.png", "huaban_3.png"}); }

    const std::vector<Ref<Node>>& added() const { return m_added; }

private:
    Node* place(const Ornament& ornament, Node& parent) {
        const Ref<NodeContainer> container = createArmatureContainer(ornament.model);
        if (!container) return nullptr;
        autoScale(*container);
        container->setPosition(autoPoint(ornament.position));
        m_added.emplace_back(container);
        return &parent.addChild(container, ornament.z);
    }

    Node& m_mapPanel;
    Node& m_uiLayer;
    std::vector<Ref<Node>> m_added;
};

}  // namespace

std::vector<Ref<Node>> addMapDecorations(int mapId, Node& mapPanel, Node& uiLayer) {
    Decorator add{mapPanel, uiLayer};
    const auto [first, second, third] = ornamentsOf(mapId);

    switch (mapId) {
        case kPeachCreek:
            add.behind(first);
            add.inFront(second);
            break;
        case kBluestone: add.petals(); break;
        case kBambooDell:
            add.petals();
            add.behind(first);
            break;
        case kRiverFerry:
            for (const Ornament& ornament : {first, second, third}) add.behind(ornament);
            add.inFront({"kuangfen02", {kLayoutSize.width / 2, kLayoutSize.height / 2}, kWindZ});
            break;
        case kBrocadeCity:
            add.flying(first);
            add.flying(second);
            add.behind(third);
            add.clouds({0, 0}, kTrailingCloud, third.z);
            break;
        case kSunsetTemple:
        case kWildGoosePass:
        case kSandMarket: add.clouds(autoPoint(first.position), autoPoint(second.position), kCloudsZ); break;
        case kCrowRidge:
            add.behind(first.as("qizhi6"));
            add.behind(second.as("luhuo"));
            break;
        case kMoonValley: add.leaves({"luoye_1.png", "luoye_2.png", "luoye_3.png"}); break;
        case kCloudPeak: add.leaves({"luoye_4.png", "luoye_5.png"}); break;
        default: break;
    }
    return add.added();
}
