// The buff icons that a fight record puts beside the fighters.

#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/gui/ImageView.h"
#include "tests/player/Battle.h"
#include "tests/player/Sight.h"

using namespace engine;
using battle::combatant;
using server::FightRecord;

namespace {

constexpr server::Int kThug = 101;
constexpr int kPlainBlow = 1;
constexpr int kLeftFighter = 0;
constexpr int kRightFighter = 5;
constexpr int kRightSecondFighter = 6;
/// The record counts sites from 1.
constexpr int kRecorded = 1;

// Two more than the eight that are shown, so the last two must be missing; kSixBuffs fills one
// column and half of the other.
const std::vector<server::Int> kTenBuffs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<server::Int> kSixBuffs{3, 4, 5, 6, 7, 8};

server::Team team() {
    server::Fighter fighter{.kind = kThug, .name = "甲"};
    fighter.attributes[server::Attribute::Hp] = 1000;
    return {.fighters = {fighter, fighter, fighter}, .beast = server::Support{.kind = 1, .skill = {}}};
}

// Icons are told by their picture's name and come in the order in which nodesBelow gives them;
// expectIcons relies on that being the order of the buffs.
std::vector<const ImageView*> buffIcons(int site) {
    std::vector<const ImageView*> icons;
    for (const Node* node : sight::nodesBelow(*combatant(site))) {
        const auto* icon = dynamic_cast<const ImageView*>(node);
        if (icon && icon->picture().starts_with("iconbuff_")) icons.push_back(icon);
    }
    return icons;
}

/// Where an icon stands, in design units: beside the fighter, and within its two columns.
struct Place {
    Vec2 panel;
    Vec2 icon;
    bool operator==(const Place&) const = default;
};

// Both positions are divided by the window's factors, so the expected numbers can stay in design
// units for the test's window of 1600 by 720.
Place placeOf(const ImageView& icon) {
    return {icon.parent()->position() / windowFactors(), icon.position() / windowFactors()};
}

/// Two columns of four: the first beside the fighter, which on the left side is the right one.
Place expectedPlace(int index, BattleSideEnum side) {
    constexpr float kPitch = 38;
    // Index 5 falls in column 1, row 1: on the right that is (38, 38), on the left (0, 38), as the
    // left side's columns run from right to left.
    const int column = index / 4;
    const float row = static_cast<float>(index % 4) * kPitch;
    if (side == BattleSideEnum::Left) return {{-108, 0}, {column == 0 ? kPitch : 0, row}};
    return {{32, 0}, {static_cast<float>(column) * kPitch, row}};
}

// GoogleTest finds this by the argument's type and prints both points on a failure instead of raw
// bytes.
void PrintTo(const Place& place, std::ostream* out) {
    *out << "panel (" << place.panel.x << ", " << place.panel.y << "), icon (" << place.icon.x << ", " << place.icon.y
         << ")";
}

void expectIcons(int site, const std::vector<server::Int>& buffs) {
    const std::vector<const ImageView*> icons = buffIcons(site);
    // A wrong count ends the helper here, before the loop could index past the end of buffs.
    ASSERT_EQ(icons.size(), std::min<std::size_t>(buffs.size(), 8)) << "site " << site;
    for (int index = 0; const ImageView* icon : icons) {
        SCOPED_TRACE(index);
        EXPECT_EQ(icon->picture(), getBufferIcon(static_cast<int>(buffs[index])));
        EXPECT_EQ(icon->anchor(), Vec2(0, 0));
        // The index moves on in this last check, so the checks that use it have to stand before
        // it.
        EXPECT_EQ(placeOf(*icon), expectedPlace(index++, BattleSite::sideOf(site)));
    }
}

TEST(BattleBuffs, AtMostEightStandInTwoColumnsOnEitherSideAndOnlyAnEmptyListKeepsThem) {
    constexpr int kLeftBeast = 3;
    const auto hit = [](int site, std::vector<server::Int> buffs) {
        return FightRecord::Hit{.site = site + kRecorded, .buffs = std::move(buffs)};
    };
    // In round 2 the right fighter gets an empty list, its neighbour gets 9 and then an empty
    // list, the left fighter swaps its six for 2, and the beast is given buffs of its own, for
    // which no icons are expected.
    const FightRecord record{
        .actions = {
            {.round = 1,
             .site = kLeftFighter + kRecorded,
             .skill = kPlainBlow,
             .hits = {hit(kRightFighter, kTenBuffs)}},
            {.round = 1,
             .site = kRightFighter + kRecorded,
             .skill = kPlainBlow,
             .hits = {hit(kLeftFighter, kSixBuffs)}},
            {.round = 2,
             .site = kLeftFighter + kRecorded,
             .skill = kPlainBlow,
             .hits = {hit(kRightFighter, {}), hit(kRightSecondFighter, {9})}},
            {.round = 2,
             .site = kLeftBeast + kRecorded,
             .hits = {hit(kRightSecondFighter, {}), hit(kLeftBeast, {1, 2})}},
            {.round = 2, .site = kRightFighter + kRecorded, .skill = kPlainBlow, .hits = {hit(kLeftFighter, {2})}},
        }};
    Player player{Role{}, {1600, 720}};
    battle::replay(player, sectionsOf(record, team(), team()));

    player.waitUntil([] { return !buffIcons(kRightFighter).empty(); });
    // The fighter's data keeps all ten buffs; the limit of eight applies to the icons alone.
    EXPECT_EQ(combatant(kRightFighter)->m_battleNode.vecBuffers.size(), kTenBuffs.size());
    expectIcons(kRightFighter, kTenBuffs);
    player.shot("buffs");
    player.waitUntil([] { return !buffIcons(kLeftFighter).empty(); });
    expectIcons(kLeftFighter, kSixBuffs);

    battle::watch(player);
    // The empty list has cleared the data while the icons stay, so the two differ on purpose here.
    EXPECT_TRUE(combatant(kRightFighter)->m_battleNode.vecBuffers.empty());
    expectIcons(kRightFighter, kTenBuffs);
    expectIcons(kLeftFighter, {2});
    expectIcons(kRightSecondFighter, {9});
    EXPECT_TRUE(buffIcons(kLeftBeast).empty());
    player.tap("onClose");
}

}  // namespace
