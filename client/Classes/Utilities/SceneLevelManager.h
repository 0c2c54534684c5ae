#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Scene;
}

/// Keeps the director's stack as deep as the level of its top screen: a deeper screen is pushed, one of the same level
/// takes the open one's place, and empty scenes fill the levels that were skipped. One for the process.
class SceneLevelManager {
public:
    enum Level : int { Unknown = -1, LEVEL_1 = 0, LEVEL_2 = 1, LEVEL_3 = 2 };

    static SceneLevelManager& sharedSceneLevelManager();

    Level getSceneLevelInfo(const std::string& file) const;
    /// The first level given for a file stays.
    void setSceneLevelInfo(const std::string& file, Level level) { m_levels.emplace(file, level); }

    /// A screen whose layout file has no level is not shown.
    void runThisScene(const engine::Ref<engine::Scene>& scene, const std::string& file);
    void closeThisScene() { popScene(); }
    void popScene();

    /// The layout file of the top screen.
    std::string getCurrentSceneName() const { return m_slots.empty() ? "" : m_slots.back(); }

private:
    SceneLevelManager();

    void place(const engine::Ref<engine::Scene>& scene, const std::string& file, std::size_t level);
    void push(const engine::Ref<engine::Scene>& scene, const std::string& file);
    void pop();
    void logSlots() const;

    std::map<std::string, Level> m_levels;
    /// The layout file at each level in use.
    std::vector<std::string> m_slots;
};
