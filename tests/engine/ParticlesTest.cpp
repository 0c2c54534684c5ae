/*
 * Runs particle effects by fixed time steps and checks their motion and their end. The motion
 * tests drive a bare emitter from a recipe built in code, while the others add effects loaded by
 * file name to a stage and let its frames advance them.
 */
#include <gmock/gmock.h>

#include "engine/particles/Emitter.h"
#include "engine/particles/Particles.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

/// Where the only particle is after one second.
Vec2 placeAfterASecond(ParticleRecipe recipe) {
    // One particle with fixed values leaves nothing to chance, and its life of 2 seconds outlasts
    // the second measured.
    recipe.burst = 1;
    recipe.life = {2, 2};
    recipe.scales = recipe.opacities = {1};
    recipe.colors = {glm::vec3{255}};
    Emitter emitter{recipe};
    for (int frame = 0; frame <= 60; ++frame) emitter.advance(Stage::kFrame);
    return emitter.quads().at(0).corners[0];
}

}  // namespace

TEST(Particles, ThrownOnesFallAndRadialOnesCircle) {
    ParticleRecipe thrown;
    thrown.gravity = {{100, 100}, {0, -100}, 0};
    // At speed 100 along x, with a pull of -100 along y, one second gives x = 100 and y = -100 / 2
    // = -50.
    EXPECT_LT(glm::distance(placeAfterASecond(thrown), Vec2{100, -50}), 1);

    ParticleRecipe circling;
    circling.radial = {{20, 20}, {60, 60}, {90, 90}};
    // Half of its life is over, so the radius is midway between 20 and 60, and 90 degrees a second
    // have turned it onto the y axis.
    EXPECT_LT(glm::distance(placeAfterASecond(circling), Vec2{0, 40}), 1);
}

TEST(Particles, AnEndlessEffectDrainsWhenStoppedAndCanBeRestarted) {
    Stage stage;
    Particles& swirl = stage.scene().add<Particles>("swirl.plist");
    stage.run(10);
    swirl.stop();
    // Stopping ends the emission but leaves the living particles to run out their lives.
    EXPECT_GT(swirl.particleCount(), 0u);
    stage.run(2);
    EXPECT_EQ(swirl.particleCount(), 0u);

    swirl.restart();
    stage.run(0.5);
    EXPECT_GT(swirl.particleCount(), 0u);
}

TEST(Particles, TheEffectsThatNobodyRemovesEndByThemselves) {
    Stage stage;
    for (const std::string name :
         {"CloudPlus", "buffer", "pg015", "pg018", "BattleEndVictory", "BattleEndFail", "yaoqs"}) {
        const Particles& effect = stage.scene().add<Particles>(name + ".plist");
        stage.run(0.2);
        EXPECT_GT(effect.particleCount(), 0u) << name;
        stage.run(2.5);
        EXPECT_FALSE(effect.isEmitting()) << name;
        EXPECT_EQ(effect.particleCount(), 0u) << name;
    }
}

TEST(Particles, AMissingOrDamagedFileIsAnErrorAndShowsNothing) {
    Stage stage;
    stage.addAsset("damaged.plist", "<plist><dict><key>life</key><string>long</string></dict></plist>");
    for (const std::string file : {"absent.plist", "damaged.plist"}) {
        Particles& effect = stage.scene().add<Particles>(file);
        effect.restart();
        stage.run(0.1);
        EXPECT_EQ(effect.particleCount(), 0u);
        // Exactly one error for each file, so restarting the effect must not report the failure
        // again.
        EXPECT_THAT(stage.takeErrors(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}
