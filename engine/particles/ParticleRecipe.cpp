/*
 * Builds a `ParticleRecipe` from JSON. Missing members read as null, which jsoncpp converts to
 * zero, false or an empty string, so most fields may be left out. Values that cannot be converted
 * make jsoncpp throw.
 */
#include "engine/particles/ParticleRecipe.h"

#include <json/value.h>

namespace engine {
namespace {

ParticleRecipe::Range readRange(const Json::Value& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

Vec2 readPoint(const Json::Value& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

std::vector<float> readCurve(const Json::Value& list) {
    std::vector<float> curve;
    for (const Json::Value& entry : list) curve.push_back(entry.asFloat());
    // `Emitter` samples the curve without checking for entries. A single 1 means full scale or
    // full opacity throughout.
    if (curve.empty()) curve.push_back(1);
    return curve;
}

std::vector<glm::vec3> readColors(const Json::Value& list) {
    std::vector<glm::vec3> colors;
    for (const Json::Value& rgb : list) colors.emplace_back(rgb[0].asFloat(), rgb[1].asFloat(), rgb[2].asFloat());
    // One number fills all three channels, which gives white.
    if (colors.empty()) colors.emplace_back(255);
    return colors;
}

}  // namespace

ParticleRecipe ParticleRecipe::read(const Json::Value& properties) {
    ParticleRecipe recipe;
    recipe.picture = properties["picture"].asString();
    recipe.blend = properties["additive"].asBool() ? Blend::Additive : Blend::Normal;
    // Tested for presence, since a missing duration means endless while 0 ends the emission at
    // once.
    if (properties.isMember("duration")) recipe.duration = properties["duration"].asFloat();
    recipe.burst = properties["burst"].asInt();
    recipe.rate = properties["rate"].asFloat();

    recipe.life = readRange(properties["life"]);
    // `Emitter` divides by the life. With both ends above zero, each value drawn between them is
    // too, even if they are swapped. A missing range reads as 0 to 0 and is refused here.
    if (recipe.life.low <= 0 || recipe.life.high <= 0) throw Json::RuntimeError{"its particles have no life"};
    recipe.angle = readRange(properties["angle"]);
    recipe.size = readRange(properties["size"]);
    recipe.spin = readRange(properties["spin"]);
    recipe.source = readPoint(properties["source"]);
    recipe.spread = readPoint(properties["spread"]);

    const Json::Value& gravity = properties["gravity"];
    recipe.gravity = {readRange(gravity["speed"]), readPoint(gravity["pull"]), gravity["drag"].asFloat()};
    // Without a `radial` object the optional stays empty, and the gravity values apply.
    if (const Json::Value& radial = properties["radial"]; radial.isObject()) {
        recipe.radial = {readRange(radial["startRadius"]), readRange(radial["endRadius"]),
                         readRange(radial["degreesPerSecond"])};
    }

    recipe.scales = readCurve(properties["scales"]);
    recipe.opacities = readCurve(properties["opacities"]);
    recipe.colors = readColors(properties["colors"]);
    return recipe;
}

}  // namespace engine
