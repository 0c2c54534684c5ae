#pragma once

#include <string>

#include "engine/gui/Panel.h"

/// One step of the newbie guide: masks that darken and block all but one rectangle, and a tip that points at it. The
/// screen that shows it owns it.
class NewbieGuideWidget : public engine::Panel {
public:
    enum class TipSide { Left = 0, Right = 1, Below = 2, Above = 3 };

    /// The area is in design units and the tip in GBK, as the settings hold them.
    NewbieGuideWidget(engine::Rect area, TipSide tipSide, const std::string& tipText);

    /// The rectangle that is left open, in window units.
    const engine::Rect& area() const { return m_area; }

private:
    void setArea(engine::Rect area);
    void addMask(engine::Rect place);
    static void setMaskSize(engine::ImageView& mask, engine::Size size);
    void addTip(TipSide side, const std::string& text);

    engine::Rect m_area;
};
