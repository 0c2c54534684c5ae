#pragma once

namespace server {

/// Why a request is refused: the "result" of its reply.
enum class Error {
    // System, data and sign-in
    NullPointer = 1,
    EmptyFile = 2,
    NoUser = 3,
    IllegalUser = 4,
    SessionLost = 5,
    NoMap = 6,
    MapExists = 7,
    CannotOpenFile = 8,
    SqlFailed = 9,
    NoData = 10,
    Undefined = 11,
    BadParameter = 12,
    BadData = 13,
    OutOfRange = 14,
    AboveRoleLevel = 15,
    AboveTaoismLevel = 16,
    LoginRetry = 17,

    // Shortages of experience, the money kinds, stamina and level
    LackExp = 31,
    LackSilver = 32,
    LackGold = 33,
    LackInnerForce = 34,
    LackStamina = 35,
    LackPrestige = 36,
    LackTaoism = 37,
    LackWillpower = 38,
    LackSoulStone = 39,
    LackHonour = 40,
    LackDarkIron = 41,
    LackYuanshiAura = 42,
    LackLingbaoAura = 43,
    LackDaodeAura = 44,
    LackGuildMerit = 45,
    LackStrength = 46,
    LackLevel = 47,

    // Task, role name and client version
    BadTask = 61,
    NameTaken = 63,
    BadVersion = 64,
    NewVersion = 65,

    // Partners, their star charts and recruiting
    SelfFateLocked = 102,
    BadAstrolabeTrack = 103,
    RefineAtTop = 104,
    AstrolabeTrackFull = 105,
    AstrolabeFull = 106,
    TalentStageLimit = 107,
    SpeedLimit = 108,
    HitEvadeLimit = 109,
    CritToughnessLimit = 110,
    NoPartner = 111,
    TwoPartnersFighting = 112,
    SamePartnerFighting = 113,
    PartnerOnlyInFight = 114,
    BadPartnerSkill = 115,
    NoPartnerJob = 116,
    PartnersFull = 117,
    NoPartnerDrawn = 118,
    PartnerRecruited = 119,
    PartnerIsFighting = 120,
    NoPartnerList = 121,
    LackTalentDan = 123,
    AllPartnersDrawn = 128,

    // Divine beasts
    CannotGetBeast = 401,
    NoBeast = 402,
    NoBeastInfo = 403,
    IllegalBeast = 404,
    GasFieldOutOfRange = 405,
    BadBeastUpgradeData = 406,
    BadBeastSlot = 407,
    BadBeastSlotData = 408,
    NoFightData = 409,
    BeastsFull = 410,
    BeastIsFighting = 411,
    NoBeastList = 412,
    PartnerSkillAtTop = 413,

    // Bag and items
    BagFull = 501,
    NoItem = 502,
    ItemUnspecified1 = 503,
    ItemUnspecified2 = 504,
    LackItems = 505,
    ItemNeedsLevel = 511,

    // Equipment, holes and inlay
    NotOwnEquipment = 601,
    NoEquipment = 602,
    CannotDiscardEquipment = 603,
    NothingWorn = 604,
    LackCells = 605,
    WrongJobEquipment = 606,
    HolesAtLimit = 607,
    HolesFull = 608,
    QuenchFull = 609,

    // Skills
    SkillIndexOutOfRange = 701,
    SkillNotSet = 702,
    SkillNotLearned = 703,
    SkillLearned = 704,
    EarlierSkillNeeded = 705,
    LackSkillBook = 706,
    WrongJobSkill = 707,

    // The black-market shop
    NoShopItem = 801,
    BadItemKind = 802,
    NoBlackMarket = 803,
    BadBlackMarketCell = 804,
    BlackMarketSoldOut = 805,

    // Rewards, fight data and the divine weapon
    RewardConflict = 901,
    NoReward = 902,
    BadFightData = 1001,
    BadFightType = 1002,
    BadMonsterCount = 1003,
    NoShenbing = 1101,

    // Main task, chapters, attempts and sweeps
    WrongMainTask = 1201,
    WrongMainTaskState = 1202,
    ChapterUnavailable = 1203,
    WrongStage = 1204,
    StageUnfinished = 1205,
    EliteChapterUnavailable = 1206,
    WrongEliteStage = 1207,
    EliteStageUnfinished = 1208,
    NoEliteAttempts = 1209,
    NoAttempts = 1210,
    NoElitePurchases = 1211,
    NoPurchases = 1212,
    NoEliteSweeps = 1213,
    NoSweeps = 1214,
    EliteSweepLocked = 1215,
    SweepLocked = 1216,
    EliteSweepCooling = 1217,
    SweepCooling = 1218,

    // VIP, drop packages, bag and equipment records, experience and meridians, seven-day gift, gift code
    RechargeForVip = 1301,
    NoDropPackage = 1401,
    NoDropSubpackage = 1402,
    NoBagRecord = 1501,
    NoEquipmentRecord = 1601,
    TaoismTooLow = 1701,
    TaoismAtTop = 1702,
    MeridianAtTop = 1703,
    MeridianLevelAtTop = 1801,
    SevenDayGiftsTaken = 1901,
    SevenDayGiftNotDue = 1902,
    BadGiftCode = 1911,

    // Timed awards, role data, VIP and recharge, ladder, money tree
    AwardNotDue = 2001,
    AwardTaken = 2002,
    AwardNotEarned = 2003,
    NoRoleInfo = 2100,
    VipTooLow = 2101,
    VipLevelAwardTaken = 2102,
    VipDayAwardTaken = 2103,
    NoTravels = 2104,
    NoLadderPurchases = 2105,
    FirstRechargeTaken = 2106,
    RechargeTooLow = 2107,
    LadderAwardTaken = 2150,
    LadderChanged = 2151,
    NoLadderChallenges = 2152,
    NoMoneyTreeShakes = 2170,
    MoneyTreeCooling = 2171,

    // Lottery, challenges, maid, house and fruit, play counts and cool-downs
    NoGoldLots = 2405,
    AlreadyChallenged = 2501,
    AlreadyRewarded = 2502,
    MaidAtTop = 2601,
    ShowAllMatched = 2602,
    NoShowYet = 2603,
    RoleLevelTooLow = 2604,
    NoHarvests = 2605,
    NoShowRewards = 2606,
    NoMassages = 2607,
    LackGoldSeed = 2608,
    HouseLevelTooLow = 2609,
    NoPlays = 2701,
    CoolDownAtLimit = 2702,
    Cooling = 2703,

    // Synthesis and challenge positions and rewards
    NoFusionItem = 2801,
    LackFusionItems = 2802,
    FusionFailed = 2803,
    NoChallengePosition = 2901,
    ChallengeAtLowest = 2902,
    ChallengeRewardTaken = 2903,
    ChallengeNeedsVip = 2904,
    ChallengeCountTooLow = 2905,
    ConditionNotMet = 3001,

    // Protocol, chat and daily tasks
    UnknownMethod = 10000,
    ChatTooLong = 31001,
    ChatTooSoon = 31002,
    ChatNeedsLevel = 31003,
    DailyTaskUnfinished = 32001,
    DailyLimitReached = 32002,
};

/// Ends a request, and undoes all that it has changed so far.
struct Refusal {
    Error error;
};

[[noreturn]] inline void refuse(Error error) {
    throw Refusal{error};
}

inline void require(bool condition, Error otherwise) {
    if (!condition) refuse(otherwise);
}

}  // namespace server
