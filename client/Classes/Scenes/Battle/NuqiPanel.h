#pragma once

#include "client/Classes/Scenes/Battle/BattleSite.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Panel.h"

/// The gauge of a side's rage (nuqi), which its beast spends: a disc that fills from below, with the number on it. It
/// starts hidden and is adapted to the window. The battle screen's tree owns it.
class NuqiPanel : public engine::Panel {
public:
    static constexpr int kMaxNuqi = 10;

    explicit NuqiPanel(BattleSideEnum side);

    /// A value outside 0 to `kMaxNuqi` changes nothing.
    void show(int nuqi);

private:
    engine::Panel& m_clip;
    engine::ImageView& m_number;
};
