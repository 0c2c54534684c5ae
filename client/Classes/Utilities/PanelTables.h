#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// A pop-up that is described by constant tables instead of a layout file, in design units. A `parent` is an index into
// the table of panels, and a `color` one of `TextColor`. Every text is set in size 26.

struct PanelData {
    static constexpr int kRoot = 9999;

    engine::Vec2 position{};
    engine::Size size{};
    bool visible = true;
    int z = 0;
    const char* name = "";
    /// Panels do not nest: one that is not on the root is never shown.
    int parent = kRoot;
};

struct ImageData {
    engine::Vec2 position{};
    int z = 0;
    const char* name = "";
    const char* picture = "";
    int parent = 0;
};

struct ButtonData {
    engine::Vec2 position{};
    int z = 0;
    const char* name = "";
    const char* normal = "";
    const char* pressed = "";
    const char* disabled = "";
    int parent = 0;
};

struct TextAreaData {
    engine::Vec2 position{};
    engine::Size size{};
    engine::Color color{};
    int z = 0;
    const char* name = "";
    const char* text = "";
    int parent = 0;
};

struct LabelData {
    engine::Vec2 position{};
    engine::Color color{};
    int z = 0;
    const char* name = "";
    const char* text = "";
    int parent = 0;
};

struct PanelTables {
    std::span<const PanelData> panels{};
    std::span<const ImageData> images{};
    std::span<const ButtonData> buttons{};
    std::span<const TextAreaData> textAreas{};
    std::span<const LabelData> labels{};
};

/// Builds the widgets below the root and adapts them to the window. A row whose parent is no panel is skipped.
void createPanelUI(engine::Node& root, const PanelTables& tables);
