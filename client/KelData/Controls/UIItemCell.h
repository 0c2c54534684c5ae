#pragma once

#include <any>
#include <string>

#include "engine/gui/Panel.h"

/// A cell of a `ListControl`, 110 x 110 at first: a background, a content picture, a selection mark, a button and a
/// label. An image cell is touched on its background, a button cell on its button.
class UIItemCell : public engine::Panel {
public:
    static constexpr engine::Size kSize{110, 110};

    UIItemCell();

    /// The record that the cell shows, as a value of any type. A cell without one is empty.
    virtual void addData(std::any data) { m_data = std::move(data); }
    /// Gives the record back, hides content and label, and clears the selection.
    virtual std::any removeData();
    virtual bool isEmpty() const { return !m_data.has_value(); }
    /// Null unless the record is a `T`.
    template <class T>
    const T* data() const {
        return std::any_cast<T>(&m_data);
    }

    /// The id of what the cell shows, apart from the widget's tag; 0 at first.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    /// Whether a tap selects the cell.
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }

    /// Centres the background again, and nothing else.
    void setSize(engine::Size size) override;
    void setImageCell(bool imageCell);
    void setLabelVisible(bool visible);
    void setSelectState(bool selected);
    /// False also while an ancestor is hidden.
    bool getSelectState() const;

    void setBgImage(const std::string& name);
    void setCellImage(const std::string& name);
    void setSelectImage(const std::string& name);
    void setButtonImage(const std::string& normal, const std::string& pressed, const std::string& disabled = {});
    void setLabel(std::string text);

    engine::ImageView& bgImage() const { return m_background; }
    engine::ImageView& cellImage() const { return m_content; }
    engine::ImageView& selectImage() const { return m_selection; }
    engine::Button& cellButton() const { return m_button; }
    engine::Label& cellLabel() const { return m_label; }
    engine::Widget& touchTarget() const;

private:
    engine::ImageView& m_background;
    engine::ImageView& m_content;
    engine::ImageView& m_selection;
    engine::Button& m_button;
    engine::Label& m_label;
    std::any m_data;
    int m_id = 0;
    bool m_imageCell = true;
    bool m_selectable = true;
};
