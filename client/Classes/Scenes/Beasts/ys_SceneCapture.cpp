// The capture page: the trainers, and what an invitation brings.

#include <map>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/Beasts/ys_Scene.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/Placing.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Trainer ids run from 1 to 5 and serve as row keys of the trainer table, as cell ids and as the
// number stored in the roster.
constexpr int kFirstTrainer = 1;
constexpr int kLastTrainer = 5;
/// The trainers who also come for gold, and the VIP level that each asks for.
const std::map<int, int> kTrainersForGold{{4, 6}, {5, 9}};
/// By the trainer's quality.
const std::map<int, const char*> kBeastMarks{
    {3, "ysbh_lsys.png"}, {4, "ysbh_nsys.png"}, {5, "ysbh_zsys.png"}, {6, "ysbh_csys.png"}};
/// As an invitation's reply numbers them.
constexpr EMONEY kSouls[] = {EMONEY::BlueSoul, EMONEY::PurpleSoul, EMONEY::OrangeSoul};

constexpr Rect kListArea{{0, 0}, {1280, 500}};
constexpr ListControl::Grid kGrid{.cell = {200, 500}, .gap = {70, 0}};
constexpr char kCard[] = "ysbh_rwzt.png";
constexpr char kCurrentCard[] = "zmxl_rwzt.png";
constexpr Vec2 kCardPlace{100, 225};
constexpr Vec2 kFigurePlace{100, 268};
constexpr Size kFigureSize{234, 312};
constexpr Vec2 kNamePlace{100, 92};
constexpr Vec2 kFeePlace{100, 20};
constexpr float kFeeWidth = 156;
constexpr Vec2 kBeastMarkPlace{69, 53};
constexpr Vec2 kSoulMarkPlace{122, 53};
constexpr Vec2 kGoldButtonPlace{103, 186};
constexpr float kTextSize = 26;
constexpr int kPartZ = 10;

}  // namespace

void ys_Scene::createTrainerList() {
    m_trainerList = ListControl::create(
        UIExtScrollView::addTo(widget("Panelbuhuo"), kListArea, ScrollDirection::Horizontal), kGrid);
    for (int trainer = kFirstTrainer; trainer <= kLastTrainer; ++trainer) {
        m_trainerList->addItemCell(createTrainerCell(trainer));
    }
}

Ref<UIItemCell> ys_Scene::createTrainerCell(int trainer) {
    const auto info = rowAt<TrainerInfoColumn>(trainer);
    // A trainer without a table row gives a null cell.
    if (!info) return nullptr;
    const int quality = info.number(TrainerInfoColumn::Quality);

    auto cell = make<UIItemCell>();
    cell->setId(trainer);
    cell->setSize(kGrid.cell);
    cell->setBgImage(kCard);
    cell->bgImage().setPosition(kCardPlace);
    cell->setCellImage(info.text(TrainerInfoColumn::TrainerSelf));
    cell->cellImage().fitInto(kFigureSize);
    cell->cellImage().setPosition(kFigurePlace);
    cell->setLabel(info.text(TrainerInfoColumn::TrainerName));
    cell->setLabelVisible(true);
    cell->cellLabel().setFontSize(kTextSize);
    cell->cellLabel().setColor(qualityColor(quality));
    cell->cellLabel().setPosition(kNamePlace);

    const std::string price = format("花费%u银两", info.number(TrainerInfoColumn::Fee));
    Label& fee = KelUtilities::addAt(*cell, make<Label>(price, kTextSize), kFeePlace, kPartZ, "silver_fee");
    fee.setColor(TextColor::Peach);
    fee.setMaxWidth(kFeeWidth);

    // A quality outside the table gets no mark; without this test, at() would throw.
    if (kBeastMarks.contains(quality)) {
        KelUtilities::addAt(*cell, make<ImageView>(kBeastMarks.at(quality)), kBeastMarkPlace, kPartZ, "animal_icon");
    }
    KelUtilities::addAt(*cell, make<ImageView>("ysbh_sh.png"), kSoulMarkPlace, kPartZ, "soul_icon");
    // Trainer 4 asks for VIP level 6 and trainer 5 for level 9, so a player at level 7 gets the
    // button on trainer 4 alone. The level is tested when the cell is built, and the cells are
    // built once per screen. The lookup in contains comes first because at() throws for a missing
    // key.
    if (kTrainersForGold.contains(trainer) && getVipLv() >= kTrainersForGold.at(trainer)) {
        KelUtilities::addAt(*cell, make<Button>("ysbh_hjyq.png", "ysbh_hjyq_p.png"), kGoldButtonPlace, kPartZ,
                            "button_advance_capture")
            .onRelease([this, trainer] { goldButtonRelease(trainer); });
    }
    adaptToWindow(*cell);
    return cell;
}

void ys_Scene::refreshTrainerList(int trainer) {
    // Out-of-range numbers change nothing. That covers a stored 0 as well as the 6 that onInvited
    // passes when it advances from trainer 5, who then stays current.
    if (trainer < kFirstTrainer || trainer > kLastTrainer) return;
    m_trainer = trainer;
    m_roster.setDataParam(AnimalRoleColumn::TrainerId, trainer);
    // Rewriting the background of each card also takes the mark off the trainer who was current
    // before.
    for (UIItemCell* cell : m_trainerList->cells()) cell->setBgImage(cell->id() == trainer ? kCurrentCard : kCard);
}

void ys_Scene::refreshTrainerUI() {
    const CGamerRole role{getRoleID()};
    if (!role) return;
    showValue("Label_TrainerBlueSoul", role.getMoney(EMONEY::BlueSoul), TextColor::Blue);
    showValue("Label_TrainerPurpleSoul", role.getMoney(EMONEY::PurpleSoul), TextColor::Purple);
    showValue("Label_TrainerOrangeSoul", role.getMoney(EMONEY::OrangeSoul), TextColor::Orange);
    label("Label_yinlianghuafei").setText(dispToWan(role.getMoney(EMONEY::Silver)));
}

void ys_Scene::goldButtonRelease(int trainer) {
    dlgDoOrCancel(format("需要花费%u黄金，请确认！", numberAt(trainer, TrainerInfoColumn::GoldFee)))
        ->addOkReleaseEvent({this, [this, trainer] { goldCB(trainer); }});
}

void ys_Scene::goldCB(int trainer) {
    // The comparison is made on confirming, with the trainer who is current by then, and a match
    // sends no request.
    if (trainer == m_trainer) return ShowExcepMessage("当前驯兽师就是指定的驯兽师，不需要花费黄金升级！");
    getData({SetTrainerPos, trainer});
}

// An invitation ends in one of three ways: the trainer advances, a beast is caught when no souls
// are given, or souls are paid. With souls 20 and kind 1, the role gains 20 PurpleSoul. A kind
// outside kSouls pays nothing. The silver is deducted in each case.
void ys_Scene::onInvited(const ResponseData& reply) {
    const bool advanced = reply.number(1) != 0;
    const int souls = reply.number(2);
    const std::size_t soulKind = reply.number(3);
    if (const int silver = reply.number(4)) reduceRoleMoney(getRoleID(), EMONEY::Silver, silver);

    if (advanced) {
        ShowOkMessage("成功升级驯兽师，请继续邀请！");
    } else if (souls == 0) {
        onAnimalCaptured(reply);
    } else if (soulKind < std::size(kSouls)) {
        addRoleMoney(getRoleID(), kSouls[soulKind], souls);
    }
    // Advancing moves one trainer up, say from 2 to 3, and both other outcomes fall back to the
    // first. The money labels follow last, so that they show the sums changed above.
    refreshTrainerList(advanced ? m_trainer + 1 : kFirstTrainer);
    refreshTrainerUI();
}

void ys_Scene::onAnimalCaptured(const ResponseData& reply) {
    // The beast's own record has to be imported before the lookup below can find its kind in it.
    // If that fails, there is no dialog, but onInvited still resets the trainer.
    if (!putJsonRecToDataset(reply.getParamData(1), animal_uInstance())) return;
    putJsonRecToDataset(reply.getParamData(2), animals_uInstance());

    const int kind = numberAt(getIdFromJsonRec(reply.getParamData(1)), AnimalColumn::AnimalId);
    // The guide takes two steps: one below while the dialog is open, and this one after it closes.
    dlgGetAnimal(kind)->addAfterCloseEvent({this, [this] { doNewBieGuideAStep(false, GuideStep::CloseBeastCapture); }});
    Sound::playEffect(g_pConfigData->songs.recruit);
    doNewBieGuideAStep(false, GuideStep::CloseBeastDialog);
}

void ys_Scene::onTrainerSet(const ResponseData& reply) {
    refreshTrainerList(reply.number(1));
    // The price deducted is the one in the reply, not the table's fee that the dialog quoted.
    reduceRoleMoney(getRoleID(), EMONEY::Gold, reply.number(2));
    ShowOkMessage("已升级到指定的驯兽师，请继续邀请！");
}
