/*
 * Tests the equipment workshop, from holes, gems and reinforcement to job changes, splitting and
 * fusion, and at the end the battle formation. The Workshop fixture gives each test a new game
 * with silver and materials, and piece adds the equipment to work on. The requests build on each
 * other: a hole must be opened before a gem goes in, and a job change returns the id to use from
 * then on.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kDrill = 20500;
constexpr Int kWeaponGem = 30101;
constexpr Int kHelmetGem = 30201;
constexpr Int kWhiteSpear = 10512;
constexpr Int kOrangeSabre = 10526;
constexpr Int kRedSabre = 10527;
constexpr Int kOrangeRing = 10706;
// Requests name the kind of money by its number.
constexpr Int kSilver = static_cast<Int>(Money::Silver);

class Workshop : public testing::Test {
protected:
    Workshop() {
        // The two weapon gems matter for the tests: one goes into a piece and must come back, and
        // asking for three must fail.
        game.role([](Role& role) {
            setMoney(role, Money::Silver, 1'000'000);
            grant(role, {{kDrill, 9}, {kWeaponGem, 2}, {kHelmetGem, 1}, {20001, 99}});
        });
    }

    Int piece(Int item) {
        return game.role([&](Role& role) { return addEquipment(role, item).key(); });
    }

    Game game;
};

TEST_F(Workshop, QualityLimitsHolesAndReinforcement) {
    const Int spear = piece(kWhiteSpear);
    game.ask("MsgEquipOpenLay", {spear});
    // A white piece takes a single hole.
    EXPECT_EQ(game.refusal("MsgEquipOpenLay", {spear}), Error::HolesAtLimit);

    while (game.ask("MsgEquipCuiLian", {spear}).param(4) < 1000) continue;
    // The loop has raised the piece until the answer reported 1000, the end for this quality.
    EXPECT_EQ(game.refusal("MsgEquipCuiLian", {spear}), Error::QuenchFull);
}

TEST_F(Workshop, AGemOutlastsAJobChangeAndASplit) {
    const Int sabre = piece(kOrangeSabre);
    game.ask("MsgEquipOpenLay", {sabre});
    EXPECT_EQ(game.refusal("MsgEquipInLay", {sabre, kHelmetGem}), Error::BadItemKind);
    game.ask("MsgEquipInLay", {sabre, kWeaponGem});

    // The recast piece is addressed by the id in the answer. Splitting it must return the gem
    // inside, which brings the count from 1 back to 2.
    const Int recast = game.ask("MsgEquipChangeJob", {kSilver, sabre}).param(1);
    game.ask("MsgEquipSplit", {itemList({{recast, 1}})});
    EXPECT_EQ(game.itemCount(kWeaponGem), 2);
}

TEST_F(Workshop, WhatTheScreensCannotAskIsRefused) {
    const Int spare = piece(kWhiteSpear);
    const Int worn = piece(kWhiteSpear);
    game.role([&](Role& role) { wear(role, worn); });

    // Naming one piece twice must not split it twice.
    EXPECT_EQ(game.refusal("MsgEquipSplit", {itemList({{spare, 1}, {spare, 1}})}), Error::NoEquipment);
    EXPECT_EQ(game.refusal("MsgEquipSplit", {itemList({{worn, 1}})}), Error::NoEquipment);
    EXPECT_EQ(game.refusal("MsgEquipOutLay", {worn, 5}), Error::BadParameter);
    EXPECT_EQ(game.refusal("MsgEquipChangeJob", {kSilver, piece(kRedSabre)}), Error::BadParameter);
    EXPECT_EQ(game.refusal("MsgEquipChangeJob", {kSilver, piece(kOrangeRing)}), Error::BadItemKind);
    EXPECT_EQ(game.refusal("PostFusion", {0, 0}), Error::NoFusionItem);
    EXPECT_EQ(game.refusal("PostFusion", {kWeaponGem, 3}), Error::LackFusionItems);
}

TEST(Formation, TwoOfAKindCannotFightAndAnExchangeBringsNobodyIn) {
    Game game;
    const auto recruit = [&] { return game.role([](Role& role) { return addPartner(role, 1).key(); }); };
    const Int first = recruit();
    const Int twin = recruit();
    game.ask("SetInWar", {first, 1, 1});

    EXPECT_EQ(game.refusal("SetInWar", {twin, 1, 2}), Error::SamePartnerFighting);
    EXPECT_EQ(game.refusal("SetInWar", {twin, 1, 0}), Error::BadParameter);
    // An exchange needs two partners who are both fighting, and the twin never got a position.
    EXPECT_EQ(game.refusal("ExchangeWarPos", {1, first, twin}), Error::BadParameter);
}

}  // namespace
}  // namespace server
