#pragma once

#include <array>
#include <string>

#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"

/// What sets the story's chapters and the elite ones apart, for the screens that serve both.
struct ChapterChain {
    struct Methods {
        CgiRequestMothed progress, enter, buy, sweep, commit, turnCard, quit;
    };
    /// The lookups of the chain's table of chapters.
    struct Table {
        std::string (*mapIds)(int chapterId);
        std::string (*name)(int chapterId);
        std::string (*picture)(int chapterId);
        std::string (*buttonPicture)(int chapterId);
        int (*chapterOf)(int mapId);
    };

    Methods methods;
    Table table;
    /// The setting that holds the stage to select next time; 0 or less for the newest open one.
    int& (*rememberedStage)();
    /// Tells the hub of the attempts that are left.
    const char* countNotification;
    /// What the player calls the chain's stages.
    const char* noun;
    E_VIP_U sweep, attemptsPerBuy, cards;
    /// The VIP levels that the backs of the second to fourth card promise.
    std::array<int, 3> cardLevels;
    int fightsPerStage;
    int enemyTagOffset;
    BattleScene::Origin battleOrigin;
    const char* wonNotification;
    /// Which stage an entered stage's screen shows: the one the player selected, or the one the reply names as under
    /// way.
    enum class EnteredStage { Selected, UnderWay } enteredStage;

    engine::Ref<BaseScene> (*makeChapterScreen)();
    engine::Ref<BaseScene> (*makeStageScreen)(int mapId, int progress);

    /// Opens the screen at which a progress reply says the role stands; a stage opens with `fightsWon`, until its
    /// own progress reply comes.
    void resume(const ResponseData& progress, int fightsWon) const;
};

extern const ChapterChain kStoryChapters;
extern const ChapterChain kEliteChapters;

enum class StageStatus { None = 1, Entered, Completed };

/// Pays a stage's money drops to the role, that many times.
void addStageMoney(int mapId, int runs);

/// The widgets that show a stage's money drop.
struct MoneyDropLabels {
    const char* name;
    const char* amount;
};
void showStageMoney(const engine::WidgetLookup& view, const std::array<MoneyDropLabels, 2>& labels, int mapId,
                    int runs);

/// Whether a reward's id names a piece of equipment, whose record has to be fetched.
bool isEquipmentInstance(int id);
/// Shows a reward's icon and quality frame, and gives its id in the catalogue.
int showReward(engine::ImageView& icon, engine::ImageView& frame, int id);
