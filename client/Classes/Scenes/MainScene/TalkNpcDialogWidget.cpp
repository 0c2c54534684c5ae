/*
 * Builds an NPC's dialog and opens the screens behind its buttons. create() makes a panel over the
 * whole layout and fills a centred box with the speaker, the words, a close button and a row of
 * function buttons. A function button carries its function and argument in its tag, which
 * openFunction() takes apart to choose the scene. The close button only posts a notification, so
 * the dialog stays until its owner acts on it.
 */
#include "client/Classes/Scenes/MainScene/TalkNpcDialogWidget.h"

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/Beasts/ys_Scene.h"
#include "client/Classes/Scenes/Partners/partnerCapture_Scene.h"
#include "client/Classes/Scenes/Shop/shopScene.h"
#include "client/Classes/Scenes/Skills/RoleSkillScene.h"
#include "client/Classes/Scenes/Workshop/CRoleEquipInLayScene.h"
#include "client/Classes/Scenes/Workshop/CRoleEquipScene.h"
#include "client/Classes/Scenes/Workshop/FusionScene.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Markup.h"
#include "client/KelData/KelUtilities/Scaling.h"

using namespace engine;

namespace {

constexpr int kSparringPartner = 415;

// These numbers are keys of the function table and also the upper part of a button's tag, so they
// must stay in step with the data.
enum NpcFunction {
    kSparring = 1,
    kRecruitment = 2,
    kShop = 3,
    kSkills = 4,
    kBeastCapture = 6,
    kSynthesis = 7,
    kForging = 8,
    kInlay = 9,
    kTreasureShop = 10,
    kExchangeShop = 11,
};

/// The functions that a dialog offers, and the role's level from which it does.
const std::map<int, int> kOfferedFromLevel = {
    {kRecruitment, 12}, {kShop, 13},  {kBeastCapture, 7},  {kSynthesis, 0},
    {kForging, 33},     {kInlay, 30}, {kTreasureShop, 30}, {kExchangeShop, 30},
};

// A tag is the function times 100 plus the argument: kShop with argument 7 gives 307, where 307 /
// 100 is 3 and 307 % 100 is 7. Arguments must lie in 0 to 99, or they would spill over into the
// function.
constexpr int kTagsPerFunction = 100;

constexpr int kBoxZ = 78;
constexpr float kFontSize = 30;
constexpr Vec2 kNamePosition{185, 440};
constexpr Vec2 kPortraitPosition{79, 447};
constexpr float kPortraitScale = 1.25f;
constexpr Vec2 kClosePosition{769, 458};
constexpr Vec2 kWordsPosition{35, 364};
constexpr float kWordsWidth = 780;
constexpr int kWordsNodeTag = 11111;
constexpr Vec2 kFirstButtonPosition{729, 69};
constexpr Vec2 kButtonStep{-166, 0};

bool isOffered(int function) {
    // A function without an entry is not offered at any level; this holds for kSparring and
    // kSkills, which openFunction() can still open. With an entry the limit is inclusive:
    // kRecruitment appears at level 12, not at 11.
    const auto gate = kOfferedFromLevel.find(function);
    return gate != kOfferedFromLevel.end() && getRoleLevel() >= gate->second;
}

Panel& addBox(Node& root) {
    const auto background = make<ImageView>("rw_bjk.png");
    background->setAnchor({0, 0});
    background->setTouchable(true);

    // The box takes its size from the picture, so the picture must be made first. Half of the
    // space left over on each axis then centres the box in the layout.
    const Size size = background->size();
    auto& box = root.addChild(make<Panel>(size), kBoxZ);
    box.setPosition(Vec2{kLayoutSize.width - size.width, kLayoutSize.height - size.height} / 2.0f);
    box.addChild(background);
    return box;
}

void addSpeaker(Panel& box, const std::string& portrait, const std::string& name) {
    auto& caption = box.add<Label>(name, kFontSize);
    caption.setAnchor({0, 0});
    caption.setPosition(kNamePosition);
    caption.setColor(TextColor::Orange);

    auto& face = box.add<ImageView>(portrait);
    face.setPosition(kPortraitPosition);
    face.setScale(kPortraitScale);
}

}  // namespace

int TalkNpcDialogWidget::tagOf(int function, int argument) {
    return function * kTagsPerFunction + argument;
}

bool TalkNpcDialogWidget::hasBeastCapture(const Functions& functions) {
    return functions.contains(kBeastCapture);
}

void TalkNpcDialogWidget::openFunction(int tag) {
    switch (tag / kTagsPerFunction) {
        case kSparring:
            return make<BattleScene>(kSparringPartner, BattleScene::FightMode::Encounter,
                                     BattleScene::Origin::MapButton)
                ->runThisScene();
        case kRecruitment: return make<partnerCapture_Scene>("HeroesCapture_1.json")->runThisScene();
        case kShop:
        case kTreasureShop:
        // The three shops share one scene, and the rest of the tag tells it which type to show:
        // 1002 opens type 2 through kTreasureShop.
        case kExchangeShop: return make<shopScene>("shop_1.json", tag % kTagsPerFunction)->runThisScene();
        case kSkills: return make<RoleSkillScene>()->runThisScene();
        case kBeastCapture: return make<ys_Scene>(ys_Scene::kLayout, ys_Scene::Page::Capture)->runThisScene();
        case kSynthesis: return make<FusionScene>()->runThisScene();
        case kForging: return make<CRoleEquipScene>("zhuangbeidazao_1.json")->runThisScene();
        case kInlay: return make<CRoleEquipInLayScene>("dakongxiangqian_1.json")->runThisScene();
        default: return;
    }
}

Ref<TalkNpcDialogWidget> TalkNpcDialogWidget::create(const std::string& portrait, const std::string& name,
                                                     const std::string& text, const Functions& functions) {
    auto dialog = make<TalkNpcDialogWidget>();
    Panel& box = addBox(*dialog);
    addSpeaker(box, portrait, name);
    // This sets m_words. Until then words() would dereference null, so it may be called only on a
    // dialog that came from create().
    dialog->addWords(box, text);

    auto& close = box.add<Button>("gb.png", "gb_p.png");
    close.setName("TalkNpcDialogWidget_gb");
    close.setPosition(kClosePosition);
    close.onRelease({dialog.get(), &TalkNpcDialogWidget::closeLayer});

    addNpcFunctionButtons(box, functions);
    return dialog;
}

TalkNpcDialogWidget::TalkNpcDialogWidget() : Panel{kLayoutSize} {
    setName("TalkNpcDialogWidget");
    setZ(BaseScene::kEffectZ);
    setTouchable(true);
    KelUtilities::autoScale(*this);
}

void TalkNpcDialogWidget::addWords(Panel& box, const std::string& text) {
    // The font is registered first because the markup below refers to it by the name "T1".
    KelUtilities::registerOutlinedFont("T1", kFontSize);
    auto& container = box.add<NodeContainer>();
    container.setName("Container");

    m_words = &container.add<RichText>(KelUtilities::paragraphMarkup(text, {255, 255, 255}, "T1"), kWordsWidth);
    m_words->setName("words");
    // The anchor holds the upper left corner in place, so longer text grows downwards from
    // kWordsPosition.
    m_words->setAnchor({0, 1});
    m_words->setPosition(kWordsPosition);
    m_words->setNodeTag(kWordsNodeTag);
}

void TalkNpcDialogWidget::addNpcFunctionButtons(Panel& box, const Functions& functions) {
    Vec2 position = kFirstButtonPosition;
    // The map is sorted by key, so the buttons run from right to left by function number, with x
    // at 729, 563, 397 and so on.
    for (const auto& [function, argument] : functions) {
        const auto row = rowAt<NpcFunctionColumn>(function);
        // Skipping comes before the step to the next position, so a function that is not offered
        // leaves no gap in the row.
        if (!row || !isOffered(function)) continue;

        auto& button = box.add<Button>(row.text(NpcFunctionColumn::Normal), row.text(NpcFunctionColumn::Selected));
        button.setTag(tagOf(function, argument));
        button.setPosition(position);
        // One static handler serves all the function buttons, since the tag holds what it needs to
        // know.
        button.onRelease(onFunctionButtonsReleaseEvent);
        position += kButtonStep;
    }
}

void TalkNpcDialogWidget::onFunctionButtonsReleaseEvent(Widget& button) {
    // The empty dialog stays, and the hub removes it at the next tap.
    button.parent()->remove();
    openFunction(button.tag());
}

void TalkNpcDialogWidget::closeLayer() {
    // The name tells the listener which dialog asked to be closed.
    notifications().postNotification(kCloseNotification, name());
}
