#pragma once

#include <memory>
#include <string>

#include "engine/gui/Widget.h"

namespace engine {

/// What a `face` of rich text stands for.
struct RichFont {
    float size = 24;
    Color color{};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0};
    /// Empty for the default font.
    std::string file{};
};

/// A text in a small part of HTML, anchored at its lower left corner: `p` (style: text-align, line-height, margin,
/// padding), `br`, `font` (face, color) and `a` (numeric id). Malformed markup still draws.
class RichText : public Widget {
public:
    /// The alias "default" always exists. Registering an alias again leaves the texts that are already set alone.
    static void registerFont(const std::string& alias, const RichFont& font);
    /// Makes a text from outside safe to put into markup.
    static std::string escape(std::string_view text);

    /// Lines wrap at `width`; 0 is no wrapping. The height is always that of the text.
    explicit RichText(const std::string& markup = {}, float width = 0, std::string fontAlias = "default");
    ~RichText() override;

    const std::string& text() const { return m_markup; }
    void setText(const std::string& markup);
    /// What is appended starts on a new line.
    void appendText(const std::string& markup);
    std::string plainText() const override;

    /// Called with the id of a tapped link. The text takes touches on its links only.
    void onLink(Callback<int> listener);
    /// Where each link lies in the window, in reading order.
    std::vector<Rect> linkBounds() const;
    bool hitTest(Vec2 windowPoint) const override;

protected:
    void draw(Renderer& renderer) override;
    void tapped() override;

private:
    class Content;

    void layOut(const std::string& markup);

    std::string m_markup;
    std::unique_ptr<Content> m_content;
    Callback<int> m_onLink;
};

}  // namespace engine
