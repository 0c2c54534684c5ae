#pragma once

#include <optional>
#include <string>

#include "client/Classes/DataStructs/GameConstants.h"
#include "client/KelData/Controls/KelArmature.h"
#include "engine/gui/Panel.h"

class ArmaturePlus;

// What `ArmaturePlus::create` makes a panel of. Captions are markup: a player's name needs `RichText::escape`.

/// A fighter on a step of the ladder.
struct LadderFigure {
    std::string model;
    /// Of the figure inside its panel, in window units.
    engine::Vec2 position{};
    int tag = 0;
    std::string lowerText{};
    std::string upperText{};
    engine::Callback<KelArmature&> onRelease{};
    /// Negative mirrors the figure.
    float scale = 1;
};

/// The enemy of a chapter's stage. Its panel belongs at the window's origin.
struct StageFigure {
    enum class PositionEnum { Nowhere, OverHead };

    std::string model;
    /// Of the figure inside its panel, in design units.
    engine::Vec2 position{};
    /// The container's tag.
    int tag = 0;
    std::string name{};
    engine::Callback<ArmaturePlus&> onRelease{};
    PositionEnum where = PositionEnum::OverHead;
    /// Shown at `where`, under the name "Widget".
    engine::Ref<engine::Widget> mark{};
    /// Colours the name.
    std::optional<int> quality{};
};

/// Someone who stands on a map; lower ones are drawn in front.
struct MapFigure {
    std::string model;
    /// Of the panel, in design units.
    engine::Vec2 position{};
    int tag = 0;
    std::string name{};
    engine::Callback<KelArmature&> onRelease{};
    /// Shown over the head, under the name "Widget".
    engine::Ref<engine::Widget> mark{};
    float scale = 1;
    bool goldenName = false;
};

/// A monster on the tilted stage of the endless challenge. Nothing of it is scaled to the window.
struct ChallengeFigure {
    /// An inert figure neither moves nor takes touches.
    enum class State { Alive, Dead, Inert };

    std::string model;
    engine::Vec2 position{};
    /// The panel's tag, and its z.
    int tag = 0;
    std::string name{};
    engine::Callback<KelArmature&> onPush{};
    /// Called for a cancelled touch too.
    engine::Callback<KelArmature&> onRelease{};
    /// Shown over the head.
    engine::Ref<engine::Widget> mark{};
    /// Added to the panel where it is.
    engine::Ref<engine::Widget> extraPanel{};
    /// The price of poisoning the monster, and its kind of money. Its label starts hidden.
    unsigned cost = 0;
    EMONEY costKind = EMONEY::None;
    /// Negative mirrors the figure.
    float scale = 1;
    /// Colours the name.
    std::optional<int> quality{};
    State state = State::Alive;
};

/// A figure with its shadow and captions, all inside the child "Container". The screen that adds it owns it.
template <class Figure>
class FigurePanel : public engine::Panel {
public:
    /// Added to the tag of a ladder's or a map's figure, these give the tags of its panel and of its container.
    static constexpr int kPanelTagOffset = 20000;
    static constexpr int kContainerTagOffset = 10000;

    explicit FigurePanel(engine::Ref<Figure> figure) : m_figure{std::move(figure)} {}

    Figure& figure() const { return *m_figure; }

private:
    engine::Ref<Figure> m_figure;
};

using RolePanel = FigurePanel<KelArmature>;
using StagePanel = FigurePanel<ArmaturePlus>;

/// Every figure on a panel is drawn this much larger than its model.
inline constexpr float kFigureEnlargement = 1.32f;

// For the panel of a `ChallengeFigure`.

/// Rewrites the name, and the price where the panel has a label for one.
void updateChallengeCaptions(RolePanel& panel, const ChallengeFigure& figure);
void showChallengeCost(RolePanel& panel, bool shown);
