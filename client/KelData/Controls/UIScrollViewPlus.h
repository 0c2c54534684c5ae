#pragma once

#include "engine/gui/ScrollView.h"

/// A scroll view for text that may be shorter than the view. Its content runs from the first child to the last,
/// returns to its start when it is short, and never snaps.
class UIScrollViewPlus : public engine::ScrollView {
public:
    explicit UIScrollViewPlus(engine::Size size = {}) : ScrollView{size} {}

protected:
    void resetPositionWithAction() override;
    void berthChildren(engine::ScrollDirection) override {}
};
