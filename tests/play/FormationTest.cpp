/*
 * Drags partners and beasts about the formation screen and compares the client's records, the
 * figures drawn and the requests sent. The records are read by formation and standing, and the
 * node tree by figurePlaces and figureOf. Positions count from 0. The records hold the lead's
 * position and then the partners in the order that follows it, so moving the lead changes which
 * position a partner's place in that order means. RosterScreen runs the two roster readers without
 * the formation screen.
 */
#include <map>

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/GameConstants.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Formation/PrepareForWarScene.h"
#include "client/Classes/Scenes/Formation/RosterReaders.h"
#include "client/Classes/Widgets/ArmatureModel.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Network/KelNetworkControl.h"
#include "engine/core/Log.h"
#include "tests/player/Player.h"
#include "tests/player/Sight.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

// Design coordinates, by position number. They go through autoPoint where a test touches the stage
// directly.
constexpr Vec2 kPositions[] = {{638, 330}, {830, 200}, {436, 200}};
constexpr Vec2 kBeastSlot{194, 130};
// A drag out of the list begins with a press of this length. Figures that already stand in the
// formation are dragged without it.
constexpr double kLongPress = 0.7;
/// What a table prints for each of its records when it is walked.
constexpr char kRecordSeparator[] = "**************** ";

// Holds while the list is not scrolled. The cells lie 160 apart, so cell 2 is at x 633.
Vec2 cellAt(int index) {
    return {313 + 160 * index, 558};
}

/// The lead's position, then the partners by their war order.
std::vector<unsigned> formation() {
    using enum PartnerRecordeColumn;
    // An id of 0 means that no partner fills that place.
    return {getPartnersDataParm(RolePos), getPartnersDataParm(InwarPartner1), getPartnersDataParm(InwarPartner2)};
}

/// Who stands at each position.
std::vector<unsigned> standing() {
    const std::vector<unsigned> now = formation();
    std::vector<unsigned> ids(kMatrixPositions);
    for (unsigned order = 0; order < kMatrixPositions; ++order) {
        // The order starts at the lead and wraps round. With the lead at 1 and partners 7 and 8,
        // the lead gets index 1, partner 7 index 2 and partner 8 index (1 + 2) % 3 = 0.
        ids[(now[0] + order) % kMatrixPositions] = order == 0 ? static_cast<unsigned>(getRoleID()) : now[order];
    }
    return ids;
}

/// Where each figure stands, by the id that it carries.
std::map<int, Vec2> figurePlaces() {
    std::map<int, Vec2> places;
    for (const engine::Node* node : sight::allNodes()) {
        if (const auto* figure = dynamic_cast<const ArmatureModel*>(node))
            places[figure->recordId()] = figure->position();
    }
    return places;
}

/// The figure that carries the id, and its place in the drawing order, where the one in front comes last.
std::pair<ArmatureModel*, std::ptrdiff_t> figureOf(unsigned id) {
    const std::vector<engine::Node*> drawn = sight::allNodes();
    for (auto node = drawn.begin(); node != drawn.end(); ++node) {
        auto* figure = dynamic_cast<ArmatureModel*>(*node);
        if (figure && figure->recordId() == static_cast<int>(id)) return {figure, node - drawn.begin()};
    }
    // No figure was found: the pointer is null, and the place of 0 that comes with it means
    // nothing.
    return {};
}

// The labels are numbered from 1, so position 0 has Label_jiacheng01.
engine::Widget& bonusLabel(const Player& player, int position) {
    return player.widget(engine::format("Label_jiacheng%02d", position + 1));
}

/// A screen that downloads both rosters, one after the other.
class RosterScreen : public BaseScene {
public:
    // The request can be made here because both readers are members and exist before the body
    // runs.
    RosterScreen() : BaseScene{"Loading_1.json"} { m_partners.getPartnerListData(); }

private:
    void onProcessNetworkData(engine::Object*, engine::String* text) override {
        const ResponseData reply{*text};
        // A false from the partner reader starts the download of the beasts. The beast reader is
        // then offered the same reply, so it has to cope with replies that are not its own.
        if (!m_partners.onGetPartnerData(reply)) m_beasts.getAnimalListData();
        m_beasts.onGetAnimalData(reply);
    }

    PartnerDataReader m_partners{*this};
    AnimalDataReader m_beasts{*this};
};

}  // namespace

TEST(Formation, PartnersAreDraggedInAroundAndOut) {
    Player player{Player::Demo{}};
    const std::vector<int> ids = getPartnerIds();
    player.tap("zjm_bz");
    player.shot();

    player.drag(cellAt(2), kPositions[1], kLongPress);
    EXPECT_TRUE(player.sees("设置门客出战成功！"));
    // The partner of cell 2 takes the place of the one from cell 0, who stood at position 1. The
    // lead and the other partner stay.
    EXPECT_THAT(formation(), ElementsAre(0, ids[2], ids[1]));
    EXPECT_FALSE(player.cell(0).widget("ImageInWar").isVisible());
    EXPECT_TRUE(player.cell(2).widget("ImageInWar").isVisible());
    EXPECT_EQ(player.cell(2).widget("ImageInWar").z(), 2) << "under the selection frame";

    player.drag(kPositions[0], kPositions[1]);
    // The lead and the partner at position 1 change places. Counted on from the lead's new
    // position 1, position 2 with ids[1] now comes first and position 0 with ids[2] second, so the
    // two ids change columns although only one partner moved.
    EXPECT_THAT(formation(), ElementsAre(1, ids[1], ids[2]));
    EXPECT_TRUE(player.isShown("ImageView_mfz"));

    player.drag(kPositions[2], cellAt(1));
    EXPECT_THAT(formation(), ElementsAre(1, 0, ids[2]));
    // The lead counts as one of the three.
    EXPECT_EQ(player.text("Label_renshuNO"), "2/3");
}

TEST(Formation, ABeastIsDraggedOntoItsSlot) {
    Player player{Player::Demo{}, {1600, 720}};
    player.wire();
    player.tap("zjm_bz");
    player.tap("Button_xia_qiehuan");
    player.drag(cellAt(0), kBeastSlot, kLongPress);
    // Dropping the first beast asks nothing of the server, unlike the second one below.
    EXPECT_EQ(player.wire().count(SetAnimalWar), 0);

    player.tapCell(1);
    player.drag(cellAt(1), kBeastSlot, kLongPress);
    EXPECT_EQ(getAnimalsDataParam(AnimalRoleColumn::AnimalInwar), player.cell(1).id());
    player.wait(4);
    player.shot("beasts");
}

TEST(Formation, TheArrowsMoveTheShownListByOneCell) {
    Player player{Player::Demo{}};
    player.tap("zjm_bz");
    for (const char* list : {"partners", "beasts"}) {
        SCOPED_TRACE(list);
        // Measured for each list in turn, as the reference for the shifts below.
        const float start = player.placeOf(player.cell(1)).x;
        const auto shiftAfter = [&](const char* arrow) {
            player.tap(arrow);
            player.wait(1);
            return player.placeOf(player.cell(1)).x - start;
        };
        // The list is already at its start, so this arrow must not move it. The other one moves it
        // by a cell, which is -160, and the first then brings it back.
        EXPECT_NEAR(shiftAfter("Button_xiangzuofan"), 0, 1);
        EXPECT_NEAR(shiftAfter("Button_xiangyoufan"), cellAt(0).x - cellAt(1).x, 1);
        EXPECT_NEAR(shiftAfter("Button_xiangzuofan"), 0, 1);
        player.tap("Button_xia_qiehuan");
    }
}

TEST(Formation, DropsThatChangeNothingAskNothing) {
    Player player{Player::Demo{}};
    player.wire();
    player.tap("zjm_bz");

    // The demo starts with the lead at position 0 and the partners of cells 0 and 1 at positions 1
    // and 2. The drops are therefore a partner on his own place, one on the lead, one on a second
    // place while he already fights, and the lead on the list. A tap and a nudge of 10 follow.
    player.drag(cellAt(0), kPositions[1], kLongPress);
    player.drag(cellAt(2), kPositions[0], kLongPress);
    player.drag(cellAt(0), kPositions[2], kLongPress);
    EXPECT_TRUE(player.sees("已有同类门客出战！"));
    player.drag(kPositions[0], cellAt(1));
    player.tapAt(kPositions[2]);
    player.drag(kPositions[1], kPositions[1] + Vec2{10, 10});
    EXPECT_FALSE(player.isShown("ImageView_zhujuequanshenxiang"));
    player.tapAt(kPositions[2]);

    player.tap("Button_xia_qiehuan");
    player.drag(cellAt(3), kBeastSlot, kLongPress);
    for (const auto method : {SetInWar, ExchangeWarPos, SetAnimalWar}) EXPECT_EQ(player.wire().count(method), 0);
}

TEST(Formation, ARefusalPutsTheFiguresBack) {
    Player player{Player::Demo{}};
    const std::vector<unsigned> before = formation();
    player.wire().refuseNext(ExchangeWarPos, EXCEP_BAD_PARAMETER);
    player.tap("zjm_bz");

    // The same drag is made twice. The first is refused and must leave the records alone, and the
    // second shows that the refusal has not blocked the screen.
    player.drag(kPositions[1], kPositions[2]);
    EXPECT_TRUE(player.sees("参数错误！"));
    EXPECT_EQ(formation(), before);

    player.drag(kPositions[1], kPositions[2]);
    EXPECT_THAT(formation(), ElementsAre(0, before[2], before[1]));
}

TEST(Formation, AFigureThatLightsTwoMarksSwapsWithTheLastOne) {
    Player player{Player::Demo{}};
    player.tap("zjm_bz");
    const std::vector<unsigned> before = standing();

    // Our marks lie apart, so one of them is laid over another.
    player.widget("ImageView_xialvquanshenxiang01")
        .setPosition(player.widget("ImageView_zhujuequanshenxiang").position());
    player.drag(kPositions[2], kPositions[1]);
    // Only positions 1 and 2 have changed places; the lead, whose mark was lit as well, stays
    // where he was.
    EXPECT_THAT(standing(), ElementsAre(before[0], before[2], before[1]));
}

TEST(Formation, EmptyDamagedAndMissingRostersAreHarmless) {
    Player player{Role{}};
    player.mayDiffer(Player::kEverything);
    // Valid positions are 0 to 2, so the screen has to open with a lead who stands nowhere.
    setPartnersDataParm(PartnerRecordeColumn::RolePos, 7);
    player.open<PrepareForWarScene>("PrepareForWar.json");
    for (const char* detail : {"Panel_02", "Panel_03"}) {
        player.tap("Button_xia_qiehuan");
        EXPECT_TRUE(player.isShown(detail));
    }
    EXPECT_EQ(player.text("Label_name"), "");
    EXPECT_EQ(player.text("Label_xlname"), "");
    // Without partners the lead alone is counted.
    EXPECT_EQ(player.text("Label_renshuNO"), "1/3");
    player.tap("gb");

    // Now even the role's own record is gone, and the screen must still open and close.
    Partner_RecordInstacne()->delRecordById(getRoleID());
    player.open<PrepareForWarScene>("PrepareForWar.json");
    player.tap("gb");
    EXPECT_EQ(player.screen(), "zjm01.json");
}

TEST(Formation, TheReadersFetchBothRostersWhole) {
    Player player{Role{}.partner(1).partner(2).with([](server::Role& role) {
        for (int site = 0; site < kAnimalSites; ++site) server::addBeast(role, 1);
    })};
    for (dbDataSet* table : {Partner_RecordInstacne(), Partner_UInstacne(), animals_uInstance(), animal_uInstance()}) {
        while (table->size() > 0) table->delRecordById(table->records().begin()->first);
    }

    // Opening the game may have walked tables already, so only the difference is compared.
    const std::size_t separatorsBefore = player.stage().timesLogged(kRecordSeparator);
    player.open<RosterScreen>();
    EXPECT_EQ(Partner_UInstacne()->size(), 2u);
    EXPECT_EQ(animal_uInstance()->size(), 15u);
    // Each reply of members walks its table as it then stands: two partners, then ten beasts and all fifteen.
    EXPECT_EQ(player.stage().timesLogged(kRecordSeparator) - separatorsBefore, 2u + 10u + 15u);
}

TEST(Formation, TheLeadsBonusIsOnThePositionThatTheBeastNames) {
    Player player{Player::Demo{}};
    player.mayDiffer("animal_u.matrix_pos");
    RoleAnimal beast{getAnimalsDataParam(AnimalRoleColumn::AnimalInwar)};
    const unsigned lead = getPartnersDataParm(PartnerRecordeColumn::RolePos);
    const auto bonusText = [&](int slot) {
        return (slot == 1 ? "限主角 " : "") + beast.getMatrixAttriTypeName(slot) + "+" +
               std::to_string(beast.getMatrixAddValue(slot));
    };
    // If these two texts were equal, labels in exchanged places would pass unnoticed.
    ASSERT_NE(bonusText(2), bonusText(3));

    for (const unsigned named : {0u, 1u, 2u}) {
        SCOPED_TRACE(named);
        beast.setDataParam(AnimalColumn::MatrixPos, named);
        player.tap("zjm_bz");
        for (int slot = 1; slot <= kAnimalBonusSlots; ++slot) {
            // The slots run on from the named position and wrap round. With 2 named, slot 1 is at
            // position 2, slot 2 at (2 + 2 - 1) % 3 = 0 and slot 3 at 1.
            const engine::Widget& bonus = bonusLabel(player, static_cast<int>(named + slot - 1) % kMatrixPositions);
            EXPECT_TRUE(bonus.isShown());
            EXPECT_EQ(bonus.plainText(), bonusText(slot));
            // The colour goes by whether the lead stands on the named position, and it is the same
            // for all the slots.
            EXPECT_EQ(bonus.color(), named == lead ? TextColor::Peach : TextColor::White);
        }
        EXPECT_EQ(player.isShown("ImageView_mfz"), named != lead);
        player.tap("gb");
    }

    // Any other number names no position.
    for (const unsigned named : {3u, static_cast<unsigned>(-1)}) {
        SCOPED_TRACE(named);
        beast.setDataParam(AnimalColumn::MatrixPos, named);
        player.tap("zjm_bz");
        for (int position = 0; position < kMatrixPositions; ++position) {
            EXPECT_FALSE(bonusLabel(player, position).isShown());
        }
        player.tap("gb");
    }
}

TEST(Formation, NothingCanBeDraggedWhileAChangeIsOnItsWay) {
    // Each failed attempt is sent again at once, which keeps the change on its way for a few seconds of play.
    constexpr int kFailedAttempts = 150;
    constexpr int kUnavailable = 503;
    Player player{Player::Demo{}};
    const std::vector<int> ids = getPartnerIds();
    player.tap("zjm_bz");
    for (int attempt = 0; attempt < kFailedAttempts; ++attempt) player.wire().answerNext(SetInWar, "", kUnavailable);

    // These drags do not wait for the game to settle, so the three after the first fall into the
    // time when its change is still unanswered. They try a swap, another partner and a removal.
    player.dragAtOnce(cellAt(2), kPositions[1], kLongPress);
    player.dragAtOnce(kPositions[0], kPositions[2]);
    player.dragAtOnce(cellAt(3), kPositions[2], kLongPress);
    player.dragAtOnce(kPositions[2], cellAt(1));
    // If the change were already through, the drags above would have been free to act and the
    // checks below would mean nothing.
    ASSERT_FALSE(KelNetworkControl::sharedNetworkControl().isIdle());
    player.settle();

    EXPECT_EQ(player.wire().count(ExchangeWarPos), 0);
    // The failed change is sent many times, so the requests are checked by whom they name and not
    // by their number.
    for (const Wire::Request& request : player.wire().sent(SetInWar)) {
        EXPECT_EQ(request.param("param1"), std::to_string(ids[2]));
    }
    EXPECT_THAT(formation(), ElementsAre(0, ids[2], ids[1]));
    const std::map<int, Vec2> places = figurePlaces();
    EXPECT_EQ(places.size(), 4u);
    player.tap("gb");
    player.tap("zjm_bz");
    // Opening the screen again places the figures from the records, so equal places show that no
    // figure was left out of its position.
    EXPECT_EQ(figurePlaces(), places);
}

TEST(Formation, APressWhereTwoFiguresOverlapTakesTheNearerOneDrawnInFront) {
    Player player{Player::Demo{}};
    player.tap("zjm_bz");
    // As the demo stands, and then with the lead, whose figure was made first, at the nearer position, and the
    // farther figure touched last.
    for (const bool leadIsNear : {false, true}) {
        SCOPED_TRACE(leadIsNear);
        if (leadIsNear) {
            player.drag(kPositions[0], kPositions[1]);
            // Touching the farther figure last shows that the drawing order goes by position and
            // not by the latest touch.
            player.tapAt(kPositions[0]);
        }
        const std::vector<unsigned> before = standing();
        const auto [far, farDepth] = figureOf(before[0]);
        const auto [near, nearDepth] = figureOf(before[1]);
        ASSERT_TRUE(far && near);
        EXPECT_GT(nearDepth, farDepth);
        // The middle of the overlap belongs to both figures, so the press there has to decide
        // between them.
        const engine::Rect overlap = far->windowBounds().intersection(near->windowBounds());
        ASSERT_GT(overlap.size.width * overlap.size.height, 0);
        const std::map<int, Vec2> places = figurePlaces();

        player.stage().tap(overlap.centre());
        player.settle();
        // A tap without movement must not shift either figure.
        EXPECT_EQ(figurePlaces(), places);

        player.stage().press(overlap.centre());
        // A small move shows which figure was taken before it comes near another position.
        player.stage().moveTo(overlap.centre() + Vec2{0, 40});
        EXPECT_EQ(far->position(), places.at(far->recordId()));
        EXPECT_NE(near->position(), places.at(near->recordId()));
        // The stage takes window coordinates, so the position is converted here, which player.drag
        // is not asked to do.
        player.stage().moveTo(KelUtilities::autoPoint(kPositions[2]));
        EXPECT_GT(figureOf(before[1]).second, figureOf(before[2]).second) << "the figure in hand passes in front";
        player.stage().release();
        player.settle();
        // Only the nearer figure has changed places, with the one at position 2.
        EXPECT_THAT(standing(), ElementsAre(before[0], before[2], before[1]));
    }
}
