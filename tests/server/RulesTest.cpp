/*
 * Tests the rule functions directly on a Role, mostly without sending requests. Each test creates
 * its own Game and works inside its role callback, where refusalOf turns a refused call into an
 * error code to compare. Many checks run in sequence on the same role, so a later expectation also
 * proves that an earlier refusal changed nothing. The Vip test leaves the callback to move the
 * clock and to send requests on a later day.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Int kIron = 20001;
constexpr Int kSpear = 10514;
constexpr Int kAttackGem = 30101;

void emptyBag(Role& role) {
    // Taking the full count of each cell clears the starting items, so that a test can compare the
    // exact contents of the bag.
    for (const Item& cell : bagCells(role)) takeItem(role, cell.id, cell.count);
}

TEST(Money, PayingNeedsTheWholeAmountAndGainsNeverWrap) {
    Game{}.role([](Role& role) {
        setMoney(role, Money::Taoism, 10);
        EXPECT_EQ(refusalOf([&] { pay(role, Money::Taoism, 11); }), Error::LackTaoism);
        // A negative price is refused, since subtracting it would add money.
        EXPECT_EQ(refusalOf([&] { pay(role, Money::Taoism, -1); }), Error::BadParameter);
        // Both refusals left the 10 untouched, so exactly that amount can still be paid down to
        // zero.
        pay(role, Money::Taoism, 10);
        EXPECT_EQ(role.info()["taoism"], 0);

        // This is 2^32 - 1, the largest unsigned 32-bit value. Whatever the role held before, the
        // balance must end there and not start again from a small number.
        gain(role, Money::Gold, 4294967295);
        EXPECT_EQ(money(role, Money::Gold), 4294967295);
        pay(role, Money::Gold, 30);
        EXPECT_EQ(goldSpent(role), 30);
    });
}

TEST(Money, ExperienceRaisesTheLevelUpToTheCap) {
    Game{}.role([](Role& role) {
        const auto needed = [&](Int level) { return role.data().row("role_exp", level)["exp"]; };
        gain(role, Money::Exp, needed(1) - 1);
        EXPECT_EQ(role.level(), 1);
        // The 1 completes level 1, needed(2) completes level 2, and the remaining 7 stay as
        // experience on level 3.
        gain(role, Money::Exp, 1 + needed(2) + 7);
        EXPECT_EQ(role.level(), 3);
        EXPECT_EQ(money(role, Money::Exp), 7);

        setLevel(role, 99);
        // Reaching level 100 uses up one of the five portions. At the cap the other four are kept
        // as experience and raise nothing further.
        gain(role, Money::Exp, 5 * needed(99));
        EXPECT_EQ(role.level(), 100);
        EXPECT_EQ(money(role, Money::Exp), 4 * needed(99));
    });
}

TEST(Bag, ItemsStackWithinItsCapacity) {
    Game{}.role([](Role& role) {
        const Int stack = itemInfo(role, kIron)["overlay"];
        emptyBag(role);
        setBagCapacity(role, 3);
        // Two cells fill up and the remaining 13 go into the third, which uses the whole capacity.
        giveItem(role, kIron, 2 * stack + 13);
        EXPECT_THAT(bagCells(role), ElementsAre(Item{kIron, stack}, Item{kIron, stack}, Item{kIron, 13}));

        // A different item needs a cell of its own, and none is free.
        EXPECT_EQ(refusalOf([&] { giveItem(role, kAttackGem); }), Error::BagFull);
        // The last cell has room for stack - 13 more. One above that is refused as a whole, and
        // the exact fit below succeeds only because nothing of the refused gift was stored.
        EXPECT_EQ(refusalOf([&] { giveItem(role, kIron, stack - 12); }), Error::BagFull);
        giveItem(role, kIron, stack - 13);

        // One more than the bag holds takes nothing, so the full 3 * stack can be removed next.
        EXPECT_EQ(refusalOf([&] { takeItem(role, kIron, 3 * stack + 1); }), Error::LackItems);
        takeItem(role, kIron, 3 * stack);
        EXPECT_THAT(bagCells(role), IsEmpty());
        EXPECT_EQ(refusalOf([&] { giveItem(role, 77); }), Error::NoItem);
    });
}

TEST(Rewards, EquipmentComesAsPiecesWithTheirRecords) {
    Game{}.role([](Role& role) {
        // The iron stays one entry with a count of 5, while each spear becomes a piece with its
        // own id, which makes three gains.
        const Items gains = grant(role, {{kIron, 5}, {kSpear, 2}});
        ASSERT_THAT(gains, testing::SizeIs(3));
        EXPECT_EQ(itemList(gains), "20001,5," + listText({gains[1].id, 1, gains[2].id, 1}));
        // Records keep the positions of the gains: the first is empty because iron is no
        // equipment, and the third describes the second spear.
        const Answer reply{parseJson(replyWithEquipment(role, gains).envelope(0, 0))};
        EXPECT_THAT(reply.record(1), IsEmpty());
        EXPECT_EQ(reply.record(3).at(0), std::to_string(gains[2].id));
        EXPECT_EQ(reply.record(3).at(2), std::to_string(kSpear));

        // With the capacity cut to the occupied cells, the replaced piece fits only into the cell
        // that the newly worn one leaves.
        setBagCapacity(role, std::ssize(bagCells(role)));
        const Int replaced = wear(role, gains[1].id);
        EXPECT_EQ(itemCount(role, replaced), 1) << "a full bag still allows the exchange";
        EXPECT_THAT(wornEquipment(role), ElementsAre(gains[1].id));
        EXPECT_EQ(refusalOf([&] { destroyEquipment(role, gains[1].id); }), Error::NoEquipment);
    });
}

TEST(Vip, UsesFollowTheLevelAndReturnWithTheDay) {
    constexpr auto kBuy = VipFunction::TaoismBuy;
    Game game;
    game.role([](Role& role) {
        const Int firstStep = role.data().row("vip_info", 1)["vip_exp"];
        while (vipUsesLeft(role, kBuy) > 0) useVipFunction(role, kBuy, Error::NoTravels);
        EXPECT_EQ(refusalOf([&] { useVipFunction(role, kBuy, Error::NoTravels); }), Error::NoTravels);
        // The loop has used up everything that the starting level allows, so its limit equals the
        // number of uses. A higher level later raises the limit but does not give these uses back.
        const Int used = vipLimit(role, kBuy);

        // One short of the first step leaves the level at 0, and the next single unit reaches it.
        recharge(role, firstStep - 1);
        EXPECT_EQ(vipLevel(role), 0);
        recharge(role, 1);
        EXPECT_EQ(vipLevel(role), 1);
        recharge(role, 10'000'000);
        EXPECT_EQ(vipLevel(role), 10);
        EXPECT_EQ(vipUsesLeft(role, kBuy), vipLimit(role, kBuy) - used);

        markVipRewardTaken(role, "level_reward", 2);
        markVipRewardTaken(role, "day_reward", 10);
        // The text holds eleven flags, counted from the right starting with level 0, so level 2
        // sets the third from the end. The day reward is marked elsewhere and does not show here.
        EXPECT_EQ(role.record(kVipTable).text("level_reward"), "00000000100");
    });

    // Three days pass but the role logs in only on the last of them, so together with the first
    // day two logins count, not four.
    game.advance(3 * kDay);
    game.ask("GetRoleInfo");
    EXPECT_EQ(game.ask("Get7DayGiftInfo").record(1).back(), "2") << "days with a login";
    game.role([](Role& role) {
        // The new day clears the uses, the day's recharge and the day reward, while the level
        // reward stays taken.
        EXPECT_EQ(vipUsesLeft(role, kBuy), vipLimit(role, kBuy));
        EXPECT_EQ(role.record(kVipTable)["day_chongzhi"], 0);
        EXPECT_TRUE(isVipRewardTaken(role, "level_reward", 2));
        EXPECT_FALSE(isVipRewardTaken(role, "day_reward", 10));
    });
}

TEST(Companions, RostersFillUpAndKeepThoseInWar) {
    Game{}.role([](Role& role) {
        for (int i = 0; i < 10; ++i) addPartner(role, 1);
        for (int i = 0; i < 15; ++i) addBeast(role, 1);
        EXPECT_EQ(refusalOf([&] { addPartner(role, 1); }), Error::PartnersFull);
        EXPECT_EQ(refusalOf([&] { addBeast(role, 1); }), Error::BeastsFull);

        const auto ids = partnerIds(role);
        setPartnerInWar(role, 2, ids[0]);
        setBeastInWar(role, beastIds(role).back());
        EXPECT_EQ(refusalOf([&] { removePartner(role, ids[0]); }), Error::PartnerIsFighting);
        EXPECT_EQ(refusalOf([&] { removeBeast(role, beastIds(role).back()); }), Error::BeastIsFighting);

        // Removal also deletes the partner's skill record and frees its place in the roster. The
        // next newcomer takes that place instead of going to the end.
        removePartner(role, ids[3]);
        EXPECT_FALSE(role.find(kPartnerSkillsTable, ids[3]));
        const Int newcomer = addPartner(role, 2).key();
        EXPECT_EQ(partnerIds(role)[3], newcomer);
    });
}

TEST(Skills, AttackAndPassiveSkillsHaveListsOfTheirOwn) {
    Game{}.role([](Role& role) {
        // Skill 101 is taught twice: the second call replaces level 102 by 3 and keeps its place
        // in the list. Skills 101 and 102 also fill the separate fields in front, which 501 does
        // not.
        for (const Skill skill : {Skill{101, 102}, {501, 1}, {102, 2}, {101, 3}}) teachRoleSkill(role, skill);
        EXPECT_THAT(roleSkills(role).texts(), ElementsAre("10001", "101", "102", "0", "0", "101,3,102,2", "501,1"));
    });
}

TEST(Attributes, PowerWeighsLifeAtAThirdAndSpecialsFivefold) {
    Attributes attributes;
    for (Int id = 1; id <= Attributes::kCount; ++id) attributes.at(id) = id == 1 ? 1000 : id <= 10 ? 10 : 2;
    EXPECT_EQ(attributes.power(), 470);
    EXPECT_THAT((std::array{skillPower(1), skillPower(3), skillPower(11)}), ElementsAre(0, 79, 753));
}

TEST(Attributes, AWornPieceAddsItsRaisedBaseItsStarsAndItsGems) {
    Game{}.role([](Role& role) {
        const Attributes bare{role.data().row("role_level_attri", 1)};
        Record& spear = equipment(role, wornEquipment(role).front());
        // Stars already on the starting piece would add to the sum, so all are cleared before a
        // single one is set.
        for (const char* column : kStarColumns) spear.set(column, 0);
        spear.set("base_attri_v", 200).set("cuilian_level_percent", 1500).set("outattack_star", 7);
        spear.set("inlay_1", kAttackGem);
        // Meridians that act on equipment type 5 go to level 2. The id of a meridian serves as the
        // index of its column in the role's record.
        for (const Row& meridian : role.data().rows("meridians_info")) {
            Record& levels = role.record(kMeridiansTable);
            if (meridian["effect_equip_type"] == 5) levels.set(levels.columns().names[meridian["meridians_id"]], 2);
        }

        // The base of 200 grows to 250 through its reinforcement and the meridians, the star adds
        // 7 and the gem 10. Inner attack gains only the 10 of the gem.
        EXPECT_EQ(roleAttributes(role)[Attribute::OuterAttack], bare[Attribute::OuterAttack] + 250 + 7 + 10);
        EXPECT_EQ(roleAttributes(role)[Attribute::InnerAttack], bare[Attribute::InnerAttack] + 10);
    });
}

TEST(Mail, MailsOfOneSecondGetIdsOfTheirOwn) {
    Game{}.role([](Role& role) {
        // The welcome mail has the first second.
        EXPECT_EQ(sendMail(role, {"一", "甲"}), Game::kStart + 1);
        // Mail ids are times in seconds. When the current second is taken the next free one is
        // used, so the clock standing still gives kStart + 1 and then kStart + 2.
        EXPECT_EQ(sendMail(role, {"二", "乙", {kIron, 2}}), Game::kStart + 2);
        EXPECT_EQ(role.snapshot()["mail_u"][Game::kStart].back(), escaped("2023-11-15 12:00"));
    });
}

}  // namespace
}  // namespace server
