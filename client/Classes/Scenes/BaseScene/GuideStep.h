#pragma once

/// The steps of the newbie guide, each named after the control that it points at. Steps 1 to 16 and 18 to 20 are the
/// hub's, which advances them as the first tasks go by.
namespace GuideStep {

enum : int {
    /// Whichever step the guide has reached.
    Current = -1,

    First = 1,
    CloseTaskBattle = 17,
    LastOfFirstTasks = 19,

    OpenWorldMap = 20,
    OpenChapters = 21,
    EnterStage = 22,
    AttackStageEnemy = 23,
    CloseStageBattle = 24,
    TurnCard = 25,
    LeaveCards = 26,
    CloseChapters = 27,

    OpenBag = 28,
    SelectBox = 29,
    UseBox = 30,
    CloseBag = 31,

    OpenRoleForEquipment = 32,
    SelectSlot = 33,
    SelectEquipment = 34,
    WearEquipment = 35,

    OpenRoleForMeridians = 36,
    OpenMeridians = 37,
    StrengthenMeridian = 38,

    TalkToTamer = 39,
    OpenBeastCapture = 40,
    InviteTrainer = 41,
    InviteTrainerAgain = 42,
    CloseBeastDialog = 43,
    CloseBeastCapture = 44,

    OpenBeasts = 45,
    UpgradeBeastAura = 46,
    UpgradeBeastSkill = 47,
    UpgradeBeastFormation = 48,
    SendBeastToWar = 49,

    OpenTaoHeart = 50,
    RaiseRealm = 51,

    OpenSkills = 52,
    SelectSkill = 53,
    StudySkill = 54,
    UpgradeSkill = 55,
    SetSkill = 56,

    Last = SetSkill,
    Finished = Last + 1,
};

}  // namespace GuideStep
