/*
 * Lays out markup as lines of styled pieces and draws them, underlining links and reporting taps
 * on them. `Content` takes the parsed paragraphs one by one, breaks their runs into lines at the
 * given width and adds up the total size, which becomes the widget's size. Drawing, link search
 * and link bounds share one walk over the pieces, so what is seen and what can be tapped agree.
 * Positions are worked out in that walk from the current area; the line breaks stay as they were
 * set.
 */
#include "engine/gui/RichText.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/gui/Markup.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr const char* kDefaultAlias = "default";
constexpr float kUnderlineWidth = 1.5f;

std::map<std::string, RichFont>& fonts() {
    // The default alias is there from the start and can be replaced but not removed, so the lookup
    // in `fontFor` finds an entry.
    static std::map<std::string, RichFont> registered{{kDefaultAlias, {}}};
    return registered;
}

/// An unknown face means the text's own alias, and an unknown alias the default one.
const RichFont& fontFor(const std::string& face, const std::string& alias) {
    return fonts().at(fonts().contains(face) ? face : fonts().contains(alias) ? alias : kDefaultAlias);
}

bool isOneWord(std::u32string_view text) {
    // Counts ASCII letters and digits alone, so text in other scripts may break between any two
    // characters. The comparison comes first because `isalnum` accepts just a small range of
    // values.
    return std::ranges::all_of(text, [](char32_t c) { return c <= U'z' && std::isalnum(static_cast<int>(c)); });
}

/// The part of a run that lies on one line.
struct Piece {
    std::u32string text;
    Font font;
    Color color;
    Outline outline;
    std::optional<int> link;
    float left = 0;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float alignment = 0;
    float indent = 0;
    float width = 0;
    float height = 0;
    /// How far its bottom lies below the top of the text.
    float depth = 0;
    /// The room that its tallest font takes.
    float textHeight = 0;
    float baseline = 0;
};

}  // namespace

/// The lines of a rich text, set once when their markup arrives.
class RichText::Content {
public:
    Content(float width, std::string alias) : m_width{width}, m_alias{std::move(alias)} {}

    void clear() {
        m_lines.clear();
        m_plainText.clear();
        m_extent = {};
    }

    // Spacing is added above and below the lines. Paragraphs are also parted by a line feed in the
    // plain text, once there is some text before them.
    void append(const markup::Paragraph& paragraph) {
        if (!m_plainText.empty()) m_plainText += '\n';
        m_extent.height += paragraph.spacing;
        m_open = {.pieces = {},
                  .alignment = paragraph.alignment,
                  .indent = paragraph.spacing,
                  .height = paragraph.lineHeight};
        Line line = m_open;
        for (const markup::Run& run : paragraph.runs) append(run, line);
        // A break closes its line and leaves an empty one behind, which is not filed. So "a<br>"
        // at the end of a paragraph takes one line, not two.
        if (!line.pieces.empty()) close(line);
        m_extent.height += paragraph.spacing;
    }

    Size size() const { return {m_width > 0 ? m_width : m_extent.width, m_extent.height}; }
    const std::string& plainText() const { return m_plainText; }

    /// Calls `visit` with every piece and its box, when the whole text fills `area`.
    void forEachPiece(const Rect& area, const auto& visit) const {
        for (const Line& line : m_lines) {
            // The alignment shares out the free room. In an area 200 wide, a centred line of 100
            // with an indent of 10 starts at 10 + (200 - 20 - 100) * 0.5 = 50.
            const float left =
                area.left() + line.indent + (area.size.width - 2 * line.indent - line.width) * line.alignment;
            // The y axis points up. With the top at 100, a depth of 30, a height of 20, a text
            // height of 16 and a baseline of 4, this is 100 - 30 + 2 + 4 = 76. Pieces in different
            // fonts share this baseline.
            const float baseline = area.top() - line.depth + (line.height - line.textHeight) / 2 + line.baseline;
            for (const Piece& piece : line.pieces) {
                visit(piece, Rect{{left + piece.left, baseline - piece.font.baseline()},
                                  {piece.width, piece.font.lineHeight()}});
            }
        }
    }

    // The walk does not stop at a match, so where boxes overlap the last piece wins.
    std::optional<int> linkAt(const Rect& area, Vec2 point) const {
        std::optional<int> link;
        forEachPiece(area, [&](const Piece& piece, const Rect& box) {
            if (piece.link && box.contains(point)) link = piece.link;
        });
        return link;
    }

private:
    void append(const markup::Run& run, Line& line) {
        const RichFont& style = fontFor(run.face, m_alias);
        const Piece blank{{},
                          Font{style.size, style.file},
                          run.color.value_or(style.color),
                          {style.outlineWidth, style.outlineColor},
                          run.link};
        m_plainText += run.text;
        if (run.text == "\n") {
            // The empty piece gives the line its font's height, so that a second break in a row
            // leaves a visible blank line.
            put(blank, {}, line);
            return close(line);
        }

        const std::u32string characters = decodeUtf8(run.text);
        // Each round puts what fits and closes the line if something is left over. A count of 0
        // comes only from a line that has pieces; the next round starts on an empty one, where at
        // least one character is taken, so the loop ends.
        for (std::u32string_view rest = characters; !rest.empty();) {
            const size_t count = fitting(blank.font, rest, line);
            if (count > 0) put(blank, rest.substr(0, count), line);
            rest.remove_prefix(count);
            if (rest.empty()) break;
            close(line);
            // The blank at which a line wraps is not drawn, but it stays in the plain text.
            if (rest.front() == U' ') rest.remove_prefix(1);
        }
    }

    size_t fitting(const Font& font, std::u32string_view text, const Line& line) const {
        if (m_width <= 0) return text.size();
        // The room is kept positive even when the indents and earlier pieces have used up the
        // width.
        const size_t count = font.fit(text, std::max(m_width - 2 * line.indent - line.width, 1.0f));
        if (line.pieces.empty()) return std::max<size_t>(count, 1);
        // If 3 characters of "world" fit, "worl" is one word, so the result is 0 and the word
        // moves whole to the next line. On an empty line it is split instead, as no line offers
        // more room.
        const bool splitsFirstWord = count < text.size() && isOneWord(text.substr(0, count + 1));
        return splitsFirstWord ? 0 : count;
    }

    static void put(Piece piece, std::u32string_view text, Line& line) {
        piece.text = text;
        piece.left = line.width;
        piece.width = piece.font.width(text);
        line.width += piece.width;
        line.textHeight = std::max(line.textHeight, piece.font.lineHeight());
        line.baseline = std::max(line.baseline, piece.font.baseline());
        line.pieces.push_back(std::move(piece));
    }

    /// Files the line and makes it the paragraph's next one. A line is never lower than its text.
    void close(Line& line) {
        line.height = std::max(line.height, line.textHeight);
        // The running height is also the line's depth. After a spacing of 10, two lines of 20 get
        // the depths 30 and 50.
        line.depth = m_extent.height += line.height;
        m_extent.width = std::max(m_extent.width, line.width + 2 * line.indent);
        m_lines.push_back(std::exchange(line, m_open));
    }

    float m_width;
    std::string m_alias;
    std::vector<Line> m_lines;
    /// An empty line of the current paragraph.
    Line m_open;
    std::string m_plainText;
    Size m_extent;
};

void RichText::registerFont(const std::string& alias, const RichFont& font) {
    fonts()[alias] = font;
}

std::string RichText::escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            default: escaped += byte;
        }
    }
    return escaped;
}

RichText::RichText(const std::string& markup, float width, std::string fontAlias)
    : m_content{std::make_unique<Content>(width, std::move(fontAlias))} {
    setAnchor({0, 0});
    appendText(markup);
}

// Defined here because destroying `Content` needs its full definition, which the header does not
// have.
RichText::~RichText() = default;

void RichText::setText(const std::string& markup) {
    m_content->clear();
    m_markup = markup;
    layOut(m_markup);
}

void RichText::appendText(const std::string& markup) {
    // The added markup is parsed by itself, so it begins a new paragraph and takes no style from
    // elements before it. Lines that are already laid out stay as they are.
    layOut(markup);
    m_markup += markup;
}

void RichText::layOut(const std::string& markup) {
    for (const markup::Paragraph& paragraph : markup::parse(markup)) m_content->append(paragraph);
    setSize(m_content->size());
}

std::string RichText::plainText() const {
    return m_content->plainText();
}

void RichText::onLink(Callback<int> listener) {
    // Without a listener the text takes no touches, as `tapped` calls the listener without a
    // check.
    setTouchable(static_cast<bool>(listener));
    m_onLink = std::move(listener);
}

std::vector<Rect> RichText::linkBounds() const {
    std::vector<Rect> bounds;
    m_content->forEachPiece(localRect(), [&](const Piece& piece, const Rect& box) {
        // A link that wraps gives one rectangle for each piece. The empty pieces of line breaks
        // inside a link are passed over.
        if (!piece.link || piece.text.empty()) return;
        const Vec2 corner = toWindow(box.origin);
        const Vec2 extent = toWindow({box.right(), box.top()}) - corner;
        bounds.push_back({corner, {extent.x, extent.y}});
    });
    return bounds;
}

// The text counts as hit only over a link, not over its whole rectangle.
bool RichText::hitTest(Vec2 windowPoint) const {
    return m_content->linkAt(localRect(), toLocal(windowPoint)).has_value();
}

void RichText::tapped() {
    // The link under the end of the touch decides, and an end beside any link does nothing.
    if (const std::optional<int> link = m_content->linkAt(localRect(), toLocal(touchPoints().end))) m_onLink(*link);
}

void RichText::draw(Renderer& renderer) {
    m_content->forEachPiece(localRect(), [&](const Piece& piece, const Rect& box) {
        if (!renderer.isInView(box)) return;
        piece.font.draw(renderer, piece.text, box.origin, piece.color, piece.outline);
        // The line lies along the bottom of the box, in the colour of the piece.
        if (piece.link) renderer.fill({box.origin, {box.size.width, kUnderlineWidth}}, {piece.color});
    });
}

}  // namespace engine
