/*
 * Maps the name of a request to its reply code and to a handler that already knows who is asking.
 * Handlers come in three shapes, taking the world, an account or a role, and the wrappers here
 * turn them into the one signature that a method holds. Each wrapper settles identity first and
 * refuses before the inner handler runs, so handlers of accounts and roles need no check of their
 * own. Requests for a role also renew the day before the handler and note the deed after it.
 * Callers look up a method by name and call its handler with the world and the request.
 */
#include "server/features/Methods.h"

#include <algorithm>

#include "server/features/Chapters.h"
#include "server/features/Handlers.h"
#include "server/features/Lifecycle.h"
#include "server/rules/Deeds.h"

namespace server {
namespace {

// Needs no wrapper, since the function already takes the world and the request, and a plain
// function pointer converts to the handler type. Nothing is checked on the way, so such a handler
// must itself find out whom it serves, if that matters to it.
Method::Handler forAnyone(OpenHandler* handler) {
    return handler;
}

/// The login service: "str1" is the account, and "str2" its sid.
Method::Handler withSid(AccountHandler* handler) {
    // The pointer is captured by value, because the returned function stays in the table long
    // after this call has ended. A reference to the parameter would dangle. The same goes for the
    // other wrappers.
    return [handler](World& world, const Request& request) {
        const Account account = holderOf(world, Secret::Sid, request.str(2));
        // The sid alone already leads to an account, but the request names one as well, and the
        // two must agree. A valid sid sent with the name of another account is refused as an
        // illegal user, and the handler does not run.
        require(account.name == request.str(1), Error::IllegalUser);
        // The handler gets no world of its own, but can reach it through the account, as the
        // payment handler does to find the role. The account is a local of this call, so a handler
        // must not keep a reference to it after it returns.
        return handler(account, request);
    };
}

// For an account that has a token but perhaps no role yet, as when it lists its roles or creates
// one. That is why no role is looked up here, no day is begun and no deed is noted. A method that
// needs a role belongs under the next wrapper instead.
Method::Handler withToken(AccountHandler* handler) {
    return [handler](World& world, const Request& request) {
        return handler(holderOf(world, Secret::Token, request.token()), request);
    };
}

/// The game: the token alone names the role.
Method::Handler forRole(RoleHandler* handler) {
    // The steps below depend on their order: the account leads to the role, the role must exist
    // before its day can begin, and the day must have begun before the handler reads anything that
    // is counted by the day.
    return [handler](World& world, const Request& request) {
        const Account account = holderOf(world, Secret::Token, request.token());
        // The server is part of the search, so the same account name on another server does not
        // lead to this role.
        Role* role = world.findRole(account.name, account.server);
        // The search gives null when the account has no role there, for instance between logging
        // in and creating one. The lines below dereference the pointer, so this check has to stay
        // ahead of them.
        require(role, Error::NoRoleInfo);
        // Runs at each request, since a player may stay signed in past the change of day. The
        // first request of the new day renews the role, and later ones that day find it done.
        // After the handler it would be too late: that request would still see yesterday's counts.
        beginDay(*role);
        // The reply is held back rather than returned at once, because the deed is noted after the
        // handler has succeeded.
        Reply reply = handler(*role, request);
        // A handler that refuses does not come back to this line, so a failed request is not noted
        // as a deed. The deed goes by the name of the method as the client sent it, so renaming an
        // entry of the table also changes the name that is noted here.
        noteDeed(*role, request.method());
        return reply;
    };
}

// The names are what clients send, so they must stay letter for letter, odd spellings included.
// Lookup takes the first match, which means that a second entry of the same name would never be
// reached; otherwise the order is free. The wrapper chosen for an entry decides what is checked
// before its handler runs. The story and the elite chapters share the methods of one class and
// differ in the chain alone, with codes 12 apart: entering is 62003 for the one and 62015 for the
// other. A change to that class therefore touches both.
const Method kMethods[] = {
    // Signing in
    {"WZSDKGetSid", 141001, forAnyone(getSid)},
    {"CommitUcSid", 10011, forAnyone(commitSid)},
    {"GetMyServList", 140002, withSid(getMyServList)},
    {"GetServList", 140001, withSid(getServList)},
    {"GetServData", 140003, withSid(getServData)},
    {"GetLoginAnnounce", 107004, withSid(getLoginAnnounce)},
    {"LoginServ", 140004, withSid(loginServ)},
    {"LoginGame", 10000, forAnyone(loginGame)},
    {"GetRoleList", 10006, withToken(getRoleList)},
    {"CreateRole", 10007, withToken(createOwnRole)},

    // The role's records
    {"GetRoleInfo", 10001, forRole(getRoleInfo)},
    {"GetBackPack", 21001, forRole(getBackPack)},
    {"GetEquipInfo", 41001, forRole(getEquipInfo)},
    {"GetMTaskList", 61001, forRole(getMainTask)},
    {"GetRoleSkills", 51001, forRole(getRoleSkills)},
    {"GetRoleDressEqeuip", 41004, forRole(getDress)},
    {"GetPartnerList", 31001, forRole(getPartnerList)},
    {"GetPartners", 31002, forRole(getPartners)},
    {"GetPartnerSkills", 31101, forRole(getPartnerSkills)},
    {"GetAnimalList", 32001, forRole(getAnimalList)},
    {"GetAnimals", 32002, forRole(getAnimals)},
    {"GetRoleVipInfo", 105001, forRole(getVipInfo)},
    {"Get7DayGiftInfo", 102001, forRole(get7DayGiftInfo)},
    {"GetMeridiansInfo", 101001, forRole(getMeridiansInfo)},
    {"GetMaidInfo", 33025, forRole(getMaidInfo)},

    // Fights
    {"BeginFight", 71001, forRole(beginFight)},
    {"GetFightRecord", 71002, forRole(getFightRecord)},

    // Main tasks
    {"AcceptMTask", 61002, forRole(acceptMainTask)},
    {"CommitMTaskObj", 61003, forRole(advanceMainTask)},
    {"CommitMTask", 61004, forRole(handInMainTask)},

    // Chat
    {"MsgGetChatList", 160001, forRole(getChatList)},
    {"MsgSendChat", 160002, forRole(sendChat)},

    // Announcements
    {"GetAnnounces", 107001, forRole(getAnnounces)},

    // Chapters
    {"GetInstanceChapterId", 62001, forRole(inChain<kStoryChain, &Campaign::progress>)},
    {"CommitInstance", 62002, forRole(inChain<kStoryChain, &Campaign::commit>)},
    {"EnterInstanceChapter", 62003, forRole(inChain<kStoryChain, &Campaign::enter>)},
    {"GetInstanceChapterReward", 62004, forRole(inChain<kStoryChain, &Campaign::turnCard>)},
    {"QuitInstanceChapter", 62005, forRole(inChain<kStoryChain, &Campaign::quit>)},
    {"BuyChapterCount", 62006, forRole(inChain<kStoryChain, &Campaign::buyAttempts>)},
    {"SweptInstanceChapter", 62007, forRole(inChain<kStoryChain, &Campaign::sweep>)},
    {"GetInstanceChapterEliteId", 62013, forRole(inChain<kEliteChain, &Campaign::progress>)},
    {"CommitInstanceElite", 62014, forRole(inChain<kEliteChain, &Campaign::commit>)},
    {"EnterInstanceElite", 62015, forRole(inChain<kEliteChain, &Campaign::enter>)},
    {"GetInstanceEliteReward", 62016, forRole(inChain<kEliteChain, &Campaign::turnCard>)},
    {"QuitInstanceElite", 62017, forRole(inChain<kEliteChain, &Campaign::quit>)},
    {"BuyChapterEliteCount", 62018, forRole(inChain<kEliteChain, &Campaign::buyAttempts>)},
    {"SweptInstanceChapterElite", 62019, forRole(inChain<kEliteChain, &Campaign::sweep>)},

    // Bag
    {"SellItems", 22001, forRole(sellItems)},
    {"UnLockCells", 22002, forRole(unlockCells)},
    {"OpenBox", 22003, forRole(openBox)},
    {"ConvertToMoney", 22004, forRole(convertToMoney)},
    {"ConvertToOther", 22005, forRole(convertToCompanion)},
    {"ConvertToActivityTimes", 22006, forRole(convertToAttempts)},

    // Equipment
    {"InRoleEqeuip", 41002, forRole(putOnEquipment)},
    {"OutRoleEqeuip", 41003, forRole(takeOffEquipment)},

    // Forge and synthesis
    {"MsgEquipManufacture", 41005, forRole(forgeEquipment)},
    {"MsgEquipOpenLay", 41006, forRole(openHole)},
    {"MsgEquipInLay", 41007, forRole(inlayGem)},
    {"MsgEquipOutLay", 41008, forRole(removeGem)},
    {"MsgEquipSplit", 41009, forRole(splitEquipment)},
    {"MsgEquipChangeJob", 41010, forRole(changeEquipmentJob)},
    {"MsgEquipCuiLian", 41011, forRole(reinforceEquipment)},
    {"PostFusion", 130001, forRole(fuseItems)},

    // Role skills
    {"LearnRoleSkill", 51002, forRole(learnRoleSkill)},
    {"SetRoleSkill", 51003, forRole(setRoleSkill)},
    {"UnSetRoleSkill", 51004, forRole(unsetRoleSkill)},
    {"UpgradeRoleSkill", 51005, forRole(upgradeRoleSkill)},

    // Meridians and realms
    {"UpdateMeridians", 101002, forRole(strengthenMeridian)},
    {"UpdateTaoism", 91001, forRole(raiseRealm)},

    // Formation
    {"SetInWar", 31012, forRole(setInWar)},
    {"ExchangeWarPos", 31013, forRole(exchangeWarPositions)},

    // Partners
    {"UpPartnerTalent", 31003, forRole(raiseTalent)},
    {"UpPartnerDan", 31004, forRole(rollDan)},
    {"SetPartnerDan", 31005, forRole(keepDan)},
    {"RefineAstrolabe", 31008, forRole(refineStar)},
    {"StrengthAstrolabe", 31009, forRole(lightStar)},
    {"RefineSelfFate", 31010, forRole(refineSelfFate)},
    {"ResetAstrolabe", 31011, forRole(resetAstrolabe)},
    {"DelPartner", 301017, forRole(dismissPartner)},

    // Inn
    {"RefreshPartnerList", 31014, forRole(redrawGuests)},
    {"GetOnePartner", 31015, forRole(knockAtInn)},
    {"CapturePartner", 31016, forRole(recruitGuest)},

    // Partner skills
    {"LearnPartnerSkill", 31102, forRole(learnPartnerSkill)},
    {"SetPartnerASkill", 31103, forRole(setPartnerAttackSkill)},
    {"UnSetPartnerASkill", 31104, forRole(unsetPartnerAttackSkill)},
    {"SetPartnerDSkill", 31105, forRole(setPartnerAutoSkill)},
    {"UnSetPartnerDSkill", 31106, forRole(unsetPartnerAutoSkill)},
    {"UpgradePartnerSkill", 31107, forRole(upgradePartnerSkill)},

    // Beasts
    {"DelAnimal", 32004, forRole(discardBeast)},
    {"UpgradeAnimalGasField", 32005, forRole(upgradeGasField)},
    {"UpgradeAnimalSkill", 32006, forRole(upgradeBeastSkill)},
    {"UpgradeAnimalMatrixMethod", 32007, forRole(upgradeMatrix)},
    {"SetAnimalMatrixMethodPos", 32008, forRole(turnMatrix)},
    {"SetAnimalWar", 32009, forRole(sendBeastToWar)},
    {"CaptureAnimal", 32010, forRole(inviteTrainer)},
    {"SetTrainerPos", 32011, forRole(hireTrainer)},

    // Shops
    {"BuyItemsFromShop", 42000, forRole(buyItems)},
    {"BuyEquipsFromShop", 42001, forRole(buyEquipment)},
    {"RefreshBlackMarket", 42002, forRole(refreshBlackMarket)},

    // VIP and recharge
    {"RecvVipReward", 105002, forRole(takeVipGift)},
    {"ChannelPay", 141100, withSid(creditPayment)},

    // Ladder
    {"GetTianTiInfo", 103003, forRole(getLadder)},
    {"TiaoZhanTianTi", 103004, forRole(challengeLadder)},
    {"BuyTianTiTimes", 103005, forRole(buyLadderChallenges)},
    {"RecvTianTiReward", 103006, forRole(takeLadderAward)},

    // Festival
    {"GetFestivalStatus", 120001, forRole(getFestivalStatus)},
    {"GetFestivalInfo", 120002, forRole(getFestivalBosses)},
    {"FestivalPostChallenge", 120003, forRole(challengeBoss)},
    {"FestivalGetReward", 120004, forRole(takeBossReward)},

    // Endless challenge
    {"GetEndlessChallengeInfo", 121001, forRole(getEndlessStage)},
    {"PostEndlessChallenge", 121002, forRole(challengeEndlessMonster)},
    {"PostEndlessChallengeDemotion", 121003, forRole(poisonEndlessMonster)},
    {"GetEndlessChallengeMonsterReward", 121004, forRole(takeEndlessDrop)},
    {"GetEndlessChallengeStageReward", 121005, forRole(takeEndlessReward)},
    {"GetEndlessChallengeCountDown", 121007, forRole(getEndlessCountDowns)},

    // Consumption returns
    {"GetConsumptionReturnsInfo", 122001, forRole(getConsumptionReturns)},
    {"GetConsumptionReturnsReward", 123002, forRole(takeConsumptionReturn)},

    // House and maid
    {"HouseSetMaidTodayArt", 33010, forRole(getMaidDay)},
    {"HouseSetMaidArts", 33011, forRole(performArts)},
    {"HouseGetRealize", 33012, forRole(collectInsight)},
    {"HouseMassage", 33014, forRole(takeMassage)},
    {"HouseMaidUpgrade", 33015, forRole(upgradeMaid)},
    {"HouseUpgrade", 33016, forRole(upgradeHouse)},

    // Ingot tree
    {"HouseIngotTree", 33017, forRole(getPlots)},
    {"HouseGetAllFruitMatureTime", 33018, forRole(getGrowthTimes)},
    {"HouseFruitPosOpen", 33019, forRole(openPlot)},
    {"HouseFruitPosPlant", 33020, forRole(plantSeed)},
    {"HouseFruitPosMuture", 33021, forRole(ripenPlot)},
    {"HouseFruitPosAbandon", 33022, forRole(abandonPlot)},
    {"HouseFruitPosPick", 33023, forRole(pickFruit)},
    {"HouseFruitPosMatureAll", 33024, forRole(ripenAllPlots)},

    // Mail
    {"CheckNewMail", 106001, forRole(checkNewMail)},
    {"GetMailList", 106002, forRole(getMailList)},
    {"GetMailInfo", 106003, forRole(getMailInfo)},
    {"GetMailAttachment", 106004, forRole(takeMailAttachment)},
    {"ReadMail", 106005, forRole(readMail)},

    // Gifts
    {"RecvCdkey", 103001, forRole(redeemGiftCode)},
    {"Recv7DayGift", 102002, forRole(take7DayGift)},
    {"GetOnlineAwardInfo", 104001, forRole(getOnlineAward)},
    {"RecvOnlineAward", 104002, forRole(openOnlineBox)},

    // Lottery and money tree
    {"TaoismBuy", 103002, forRole(buyTaoPoints)},
    {"GetChouQianInfo", 108001, forRole(getLottery)},
    {"FirstChouQian", 108002, forRole(drawFirstLot)},
    {"AddChouQianTimes", 108003, forRole(drawNextLot)},
    {"GetChouQianItem", 108004, forRole(takeLotteryItem)},
    {"AbandonChouQian", 108005, forRole(abandonLottery)},
    {"GetMoneyTreeInfo", 109001, forRole(getMoneyTree)},
    {"ShakeMoneyTree", 109002, forRole(shakeMoneyTree)},

    // Daily tasks
    {"MsgGetDailyTaskInfo", 150001, forRole(getDailyTask)},
    {"MsgRecvDailyTaskReward", 150002, forRole(takeDailyTaskReward)},
    {"MsgDailyTaskBuyTimes", 150003, forRole(buyDailyTask)},
    {"MsgRefreshDailytask", 150004, forRole(refreshDailyTask)},
    {"MsgFastCompletedailytask", 150005, forRole(completeDailyTask)},
    {"MsgGiveUpDailyTask", 150006, forRole(giveUpDailyTask)},
};

}  // namespace

// Gives null for an unknown name, which the caller must check before using the result. Otherwise
// the pointer leads into the table itself, so it stays valid while the program runs and is not for
// the caller to delete.
const Method* findMethod(std::string_view name) {
    // Compares whole names, and case counts: "ReadMail" finds the entry of code 106005, while
    // "readmail" finds none. The search goes through the table from its start, so its time grows
    // with the number of methods.
    const Method* found = std::ranges::find(kMethods, name, &Method::name);
    return found == std::end(kMethods) ? nullptr : found;
}

}  // namespace server
