#pragma once

#include <string>

#include "client/Classes/DataStructs/BgData.h"
#include "client/KelData/Controls/UIItemCell.h"

class ListControl;

/// The cell of every grid of items: an entry of the bag in its quality frame, with its level and with its count or, on
/// equipment, the mark of an inlaid gem. The cell's label has the item's name, for a screen that shows it.
class EquipCell : public UIItemCell {
public:
    /// The quality frames keep their border within four units of the cell's edge, and the outline of a digit reaches a
    /// unit past its label, so a count whose label ends this far inside the edge stands clear inside the frame.
    static constexpr float kFrameMargin = 5;

    /// A cell that is adapted to the window, ready for a list.
    static engine::Ref<EquipCell> create(const std::string& background = "xzbk.png");
    /// The cell at that place of a list, or null.
    static EquipCell* at(const ListControl& list, int index);
    static EquipCell* selectedIn(const ListControl& list);

    EquipCell();

    /// Shows a `BgData*` or a `Ref<BgData>`, which the cell then holds. Anything else leaves it without data.
    void addData(std::any data) override;
    std::any removeData() override;
    /// Null for an empty cell.
    BgData* item() const;

    void setQualityImage(const std::string& name);
    /// Outlasts the data.
    const std::string& qualityImageName() const;
    /// Shows the mark, "inlay_img", exactly when a gem sits in the cell's equipment.
    void setEquipInlayVisible();

    engine::ImageView& qualityImage() const { return m_quality; }
    engine::Label& levelLabel() const { return m_level; }
    engine::Label& countLabel() const { return m_count; }

private:
    void hideMarks();

    engine::ImageView& m_quality;
    engine::Label& m_level;
    engine::Label& m_count;
    engine::ImageView& m_inlay;
};
