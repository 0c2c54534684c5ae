#pragma once

#include "engine/gui/ScrollView.h"

namespace engine {

/// A horizontal scroll view whose children are pages of its own width, side by side. It comes to rest on a page.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {});

    /// Puts the page to the right of the last one.
    void addPage(const Ref<Widget>& page);
    int pageCount() const { return static_cast<int>(children().size()); }
    int page() const;
    void showPage(int page);

protected:
    void berthChildren(ScrollDirection direction) override;

private:
    float wayTo(int page) const;
};

}  // namespace engine
