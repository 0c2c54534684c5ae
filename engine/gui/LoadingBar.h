#pragma once

#include "engine/gui/Picture.h"
#include "engine/gui/Widget.h"

namespace engine {

/// A gauge. A plain picture is cut off at the percentage; a nine-slice one shrinks and keeps both of its ends.
class LoadingBar : public Widget {
public:
    enum class From { Left, Right };

    explicit LoadingBar(const std::string& picture = {}, int percent = 100, WidgetKind kind = WidgetKind::LoadingBar);

    /// The bar takes the picture's size until it is given a size of its own.
    void setPicture(const std::string& name);
    void setSize(Size size) override;
    void setSlice(Borders slice) { m_slice = slice; }
    void setFrom(From side) { m_from = side; }

    int percent() const { return m_percent; }
    /// Held between 0 and 100.
    void setPercent(int percent);
    /// The share that `part` has of `whole`; nothing of a whole that is not positive.
    void setProgress(std::int64_t part, std::int64_t whole);

protected:
    void draw(Renderer& renderer) override;

private:
    Picture m_picture;
    Borders m_slice;
    From m_from = From::Left;
    int m_percent = 0;
    bool m_ownSize = false;
};

}  // namespace engine
