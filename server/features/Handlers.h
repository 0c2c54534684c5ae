/*
 * Four aliases of function types fix what a feature's entry point is given, so one declaration can
 * list several functions. An OpenHandler starts from the World, an AccountHandler from an account
 * and a RoleHandler from a role, and these three answer with a Reply; a Hook changes the role and
 * returns nothing. A definition with other parameters compiles as a separate overload, and using
 * the declared name then fails at link time. Lifecycle.cpp runs the hooks in the order of its
 * lists, so a hook may build on what an earlier one has set up.
 */
#pragma once

#include "server/core/Accounts.h"
#include "server/core/Reply.h"
#include "server/core/Request.h"
#include "server/core/Text.h"
#include "server/rules/Rules.h"

// What the features offer. Methods.cpp names the handlers, and Lifecycle.cpp the hooks.
namespace server {

using OpenHandler = Reply(World&, const Request&);
using AccountHandler = Reply(const Account&, const Request&);
using RoleHandler = Reply(Role&, const Request&);
using Hook = void(Role&);

// Signing in
OpenHandler getSid, commitSid, loginGame;
// These are handed no role, so one that concerns a role has to find or create it from the account
// and the request.
AccountHandler getMyServList, getServList, getServData, getLoginAnnounce, loginServ, getRoleList, createOwnRole;

// The role's records
RoleHandler getRoleInfo, getBackPack, getEquipInfo, getMainTask, getRoleSkills, getDress, getPartnerList, getPartners,
    getPartnerSkills, getAnimalList, getAnimals, getVipInfo, get7DayGiftInfo, getMeridiansInfo, getMaidInfo;
// startMainTask runs once, inside createRole; countLoginDay runs from beginDay, at most once for a
// day number.
Hook startMainTask, countLoginDay;

// Fights
RoleHandler beginFight, getFightRecord;

// Main tasks
RoleHandler acceptMainTask, advanceMainTask, handInMainTask;

// Chat
RoleHandler getChatList, sendChat;
Hook greetNewRole;

// Announcements
RoleHandler getAnnounces;

// Chapters
Hook openDemoChapters;

// Bag
RoleHandler sellItems, unlockCells, openBox, convertToMoney, convertToCompanion, convertToAttempts;

// Equipment
RoleHandler putOnEquipment, takeOffEquipment;

// Forge and synthesis
RoleHandler forgeEquipment, openHole, inlayGem, removeGem, splitEquipment, changeEquipmentJob, reinforceEquipment,
    fuseItems;

// Role skills
RoleHandler learnRoleSkill, setRoleSkill, unsetRoleSkill, upgradeRoleSkill;

// Meridians and realms
RoleHandler strengthenMeridian, raiseRealm;

// Formation
RoleHandler setInWar, exchangeWarPositions;

// Partners
RoleHandler raiseTalent, rollDan, keepDan, refineStar, lightStar, refineSelfFate, resetAstrolabe, dismissPartner;
// Runs right after giveDemoKit, so the partners that the kit has given are already there.
Hook cultivateDemoPartners;

// Inn
RoleHandler redrawGuests, knockAtInn, recruitGuest;

// Partner skills
RoleHandler learnPartnerSkill, setPartnerAttackSkill, unsetPartnerAttackSkill, setPartnerAutoSkill,
    unsetPartnerAutoSkill, upgradePartnerSkill;

// Beasts
RoleHandler discardBeast, upgradeGasField, upgradeBeastSkill, upgradeMatrix, turnMatrix, sendBeastToWar, inviteTrainer,
    hireTrainer;

// Shops
RoleHandler buyItems, buyEquipment, refreshBlackMarket;

// VIP and recharge
RoleHandler takeVipGift;
AccountHandler creditPayment;

// Ladder
RoleHandler getLadder, challengeLadder, buyLadderChallenges, takeLadderAward;
// Climbs without a fight, through the same swap of places as a won challenge.
Hook rankDemoRole;

// Festival
RoleHandler getFestivalStatus, getFestivalBosses, challengeBoss, takeBossReward;

// Endless challenge
RoleHandler getEndlessStage, getEndlessCountDowns, challengeEndlessMonster, poisonEndlessMonster, takeEndlessDrop,
    takeEndlessReward;

// Consumption returns
RoleHandler getConsumptionReturns, takeConsumptionReturn;

// House and maid
RoleHandler getMaidDay, performArts, collectInsight, takeMassage, upgradeMaid, upgradeHouse;
// renewMaidDay also runs while a role is being created, before furnishDemoHouse raises the maid's
// level.
Hook renewMaidDay, furnishDemoHouse;

// Ingot tree
RoleHandler getPlots, getGrowthTimes, openPlot, plantSeed, ripenPlot, abandonPlot, pickFruit, ripenAllPlots;

// Mail
RoleHandler checkNewMail, getMailList, getMailInfo, takeMailAttachment, readMail;
Hook sendWelcomeMail;

// Gifts
RoleHandler redeemGiftCode, take7DayGift, getOnlineAward, openOnlineBox;
Hook startOnlineAward;

// Lottery and money tree
RoleHandler buyTaoPoints, getLottery, drawFirstLot, drawNextLot, takeLotteryItem, abandonLottery, getMoneyTree,
    shakeMoneyTree;

// Daily tasks
RoleHandler getDailyTask, takeDailyTaskReward, buyDailyTask, refreshDailyTask, completeDailyTask, giveUpDailyTask;

}  // namespace server
