/*
 * Tests the packaged figure and effect models and lays them out on large sheets saved as pictures
 * for viewing. The directory scan in modelsWhere sorts models into figures, skill effects and the
 * rest by their names and companion files. Each test fills a Sheet cell by cell, freezes the
 * models at chosen moments and saves the result. Checks on movement names, loops and lengths sit
 * beside the drawing where other code depends on them.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Files.h"
#include "engine/particles/Particles.h"
#include "engine/scene/ColorRect.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

constexpr Size kSheet{1920, 1080};
constexpr Color kParchment{176, 168, 140};

Names modelsWhere(const std::function<bool(const std::string&)>& wanted) {
    Names models;
    for (const auto& file : std::filesystem::directory_iterator{files::assetDirectory()}) {
        const std::string model = file.path().stem();
        if (file.path().extension() == ".ExportJson" && wanted(model)) models.push_back(model);
    }
    // Directory order is unspecified; sorting keeps each model in the same cell from run to run.
    std::ranges::sort(models);
    return models;
}

// A model counts as a figure if a face picture exists for it, so that picture decides which tests
// cover the model.
bool isFigure(const std::string& model) {
    return files::assetExists("face_" + model + ".png");
}

bool isSkillEffect(const std::string& model) {
    return model.starts_with("fx_");
}

/// A picture that is filled cell by cell, in rows from the top.
class Sheet {
public:
    Sheet(int columns, int rows) : m_columns{columns}, m_cell{kSheet.width / columns, kSheet.height / rows} {
        m_stage.scene().add<ColorRect>(kSheet, kParchment);
    }

    /// `height` is the share of the cell that lies below the node's origin.
    template <class T>
    T& add(const std::string& name, float scale, float height) {
        T& node = m_stage.scene().add<T>(name);
        const int row = m_count / m_columns;
        // Counted in cells from the top left. With 6 columns and 3 rows a cell is 320 x 360; the
        // seventh node at height 0.15 gets (0.5, 1.85), which becomes x 160 and y 1080 - 666 =
        // 414. Nodes beyond the last row land below the picture, so the grid must be large enough.
        const Vec2 cell{m_count % m_columns + 0.5f, row + 1 - height};
        node.setPosition({cell.x * m_cell.x, kSheet.height - cell.y * m_cell.y});
        node.setScale(scale);
        ++m_count;
        return node;
    }

    /// Shows a movement held at a moment.
    void addStill(const std::string& model, int movement, float seconds, float scale, float height = 0.1f) {
        // A fatal failure leaves just this function, so callers that go on to use the model wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(ArmatureLibrary::load(model));
        Armature& armature = add<Armature>(model, scale, height);
        armature.play(movement);
        // The timer belongs to the armature it captures, so it runs on that node's own time and
        // stops it in the pose reached by then.
        armature.scheduleOnce([&armature] { armature.stop(); }, seconds);
    }

    void save(const std::string& name, double afterSeconds = 2) {
        // Time passes here and not while nodes are added, so everything on the sheet starts
        // together.
        m_stage.run(afterSeconds);
        m_stage.shot(name);
    }

private:
    Stage m_stage{kSheet};
    int m_columns;
    Vec2 m_cell;
    int m_count = 0;
};

}  // namespace

// A battle is driven by these events: a wrong index or loop setting would leave it waiting for good.
TEST(FigureAssets, EveryFigureHasTheMovementsThatABattleReliesOn) {
    Sheet sheet{13, 5};
    const Names figures = modelsWhere(isFigure);
    // Guards against an empty or wrongly filtered listing, with which the loop would check
    // nothing.
    ASSERT_THAT(figures, testing::Contains("dummyModel"));

    for (const std::string& model : figures) {
        SCOPED_TRACE(model);
        const bool isRelic = model.starts_with("relic_");
        // A relic hangs about its origin, where the others stand on theirs.
        ASSERT_NO_FATAL_FAILURE(sheet.addStill(model, 0, 0, 1.1f, isRelic ? 0.5f : 0.1f));
        const std::vector<Movement>& movements = ArmatureLibrary::find(model)->movements;
        // Relics and beasts differ from other figures in that their SkillAttacking must loop.
        const bool isDivine = isRelic || model.starts_with("beast_");

        Names found;
        for (const Movement& movement : movements) found.push_back(movement.name + (movement.loops ? " loops" : ""));
        // One comparison covers the count, the order and the loop flags; order matters because
        // movements are played by index.
        ASSERT_EQ(found, (Names{"Waiting loops", "Attacking", isDivine ? "SkillAttacking loops" : "SkillAttacking",
                                "MoveForward loops", "Dying", "MoveBackward loops", "UnderAttacking loops",
                                "Recovering loops", "Evading", "Death"}));
        // Indices 3 and 5 are MoveForward and MoveBackward, which take 1 second for relics and
        // half a second for the others.
        EXPECT_FLOAT_EQ(movements[3].seconds, isRelic ? 1 : 0.5f);
        EXPECT_FLOAT_EQ(movements[5].seconds, isRelic ? 1 : 0.5f);
    }
    sheet.save("Figures-cast");
}

TEST(FigureAssets, EachWayOfFightingIsDrawnInEveryMovement) {
    // Pairs of movement index and second. Movements 1 and 2 appear twice to show two phases of the
    // attack.
    constexpr std::pair<int, float> kMoments[] = {{1, 0.22f}, {1, 0.35f}, {2, 0.36f}, {2, 0.55f}, {3, 0.25f}, {4, 0.3f},
                                                  {5, 0.12f}, {6, 0.1f},  {7, 0.35f}, {8, 0.15f}, {9, 0}};
    const Names models{"hero_sword", "hero_spear", "hero_fan", "ally_archer", "ally_boxer", "foe_tiger"};
    // One column per moment and one row per model, matching the order of the loops below.
    Sheet sheet{std::size(kMoments), static_cast<int>(models.size())};
    for (const std::string& model : models) {
        for (const auto& [movement, seconds] : kMoments) sheet.addStill(model, movement, seconds, 0.95f, 0.05f);
    }
    sheet.save("Figures-movements");
}

TEST(FigureAssets, SkillEffectsPlayOnce) {
    Sheet sheet{6, 3};
    for (const std::string& model : modelsWhere(isSkillEffect)) {
        ASSERT_NO_FATAL_FAILURE(sheet.addStill(model, 0, 0.42f, 0.95f, 0.15f));
        // A looping effect would report passes instead of an end.
        EXPECT_FALSE(ArmatureLibrary::find(model)->movements[0].loops) << model;
    }
    sheet.save("Effects-skills");
}

TEST(FigureAssets, TheOtherEffectsAreDrawn) {
    Sheet sheet{7, 4};
    for (const std::string& model :
         modelsWhere([](const auto& name) { return !isFigure(name) && !isSkillEffect(name); })) {
        sheet.addStill(model, 0, 0.7f, 0.55f, 0.5f);
    }
    for (const std::string name :
         {"Levelup", "TaskCompleted", "RealmUp", "BattleReadyStart", "BattleEndVictory", "BattleEndFail", "buffer",
          "pg015", "pg018", "CloudPlus", "swirl", "Phoenix", "yaoqs"}) {
        sheet.add<Particles>(name + ".plist", 0.7f, 0.5f);
    }
    sheet.save("Effects-others", 0.6);
}
