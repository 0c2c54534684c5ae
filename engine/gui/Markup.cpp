/*
 * Turns HTML-like markup into a flat list of paragraphs, each a list of runs in one style. Gumbo
 * parses the text into a tree, and `Reader` walks it in document order, handing each element's
 * style down to its children. White space is collapsed on the way, with a state that carries over
 * from one run to the next. The result copies what it needs, so the tree can go once the walk is
 * done.
 */
#include "engine/gui/Markup.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include <gumbo.h>

namespace engine::markup {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f";
constexpr int kDeepestElement = 200;
constexpr float kLongestLength = 1000;

// Stops at the first character that is not a digit, so "20px" gives 20. Text that does not start
// with a number, or whose number overflows, gives nothing.
std::optional<int> leadingNumber(std::string_view text, int base = 10) {
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc{}) return {};
    return number;
}

/// The style from the value of that property on; empty when it has none.
std::string_view property(std::string_view style, std::string_view name) {
    const size_t start = style.find(name);
    if (start == std::string_view::npos) return {};
    // When nothing follows the name, the search gives `npos`; the cap turns that into an empty
    // view, where `substr` would throw.
    return style.substr(std::min(style.find_first_not_of(": \t", start + name.size()), style.size()));
}

float length(std::string_view style, std::string_view name) {
    return std::clamp(static_cast<float>(leadingNumber(property(style, name)).value_or(0)), 0.0f, kLongestLength);
}

// A property's value runs on to the end of the style, hence the tests for a prefix.
// "text-align:center; margin:10px" gives an alignment of 0.5 and a spacing of 10.
Paragraph paragraphOf(std::string_view style) {
    const std::string_view alignment = property(style, "text-align");
    return {.runs = {},
            .alignment = alignment.starts_with("center")  ? 0.5f
                         : alignment.starts_with("right") ? 1.0f
                                                          : 0.0f,
            .lineHeight = length(style, "line-height"),
            .spacing = length(style, "margin") + length(style, "padding")};
}

std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? found->value : "";
}

/// HTML would open a paragraph at `<p/>`, and lose the style of the one around it.
std::string withBreaksForEmptyParagraphs(std::string text) {
    for (const std::string_view tag : {"<p/>", "<p />"}) {
        for (size_t at = 0; (at = text.find(tag, at)) != std::string::npos;) text.replace(at, tag.size(), "<br>");
    }
    return text;
}

class Reader {
public:
    // The last `startParagraph` leaves an empty paragraph at the end, whether or not one was there
    // before, and that one is removed. Markup without text or breaks therefore gives an empty
    // list.
    std::vector<Paragraph> read(const GumboNode& root) && {
        visit(root, {}, 0);
        startParagraph({});
        m_paragraphs.pop_back();
        return std::move(m_paragraphs);
    }

private:
    void visit(const GumboNode& node, const Run& style, int depth) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) addText(node.v.text.text, style);
        // The limit bounds the recursion. An element nested deeper is left out together with its
        // text.
        if (node.type == GUMBO_NODE_ELEMENT && depth < kDeepestElement) visitElement(node.v.element, style, depth);
    }

    // The style is a copy, so what a link or font element changes ends with that element.
    void visitElement(const GumboElement& element, Run style, int depth) {
        switch (element.tag) {
            case GUMBO_TAG_BR: return addBreak(style);
            case GUMBO_TAG_P: startParagraph(paragraphOf(attribute(element, "style"))); break;
            case GUMBO_TAG_A: style.link = leadingNumber(attribute(element, "id")).value_or(0); break;
            case GUMBO_TAG_FONT:
                if (const auto face = attribute(element, "face"); !face.empty()) style.face = face;
                if (const auto color = parseColor(attribute(element, "color"))) style.color = color;
                break;
            default: break;
        }
        for (const void* child : std::span{element.children.data, element.children.length}) {
            visit(*static_cast<const GumboNode*>(child), style, depth + 1);
        }
        // Text after the paragraph must not take on its style. If none follows, the empty
        // paragraph is dropped later.
        if (element.tag == GUMBO_TAG_P) startParagraph({});
    }

    // A blank is only noted, and written before the next visible character. So "a <font>b</font>"
    // gives the runs "a" and " b", and blanks at either end of a line vanish.
    void addText(std::string_view text, Run run) {
        for (const char byte : text) {
            if (kWhiteSpace.find(byte) != std::string_view::npos) {
                m_blankDue = !m_atLineStart;
                continue;
            }
            if (std::exchange(m_blankDue, false)) run.text += ' ';
            run.text += byte;
            m_atLineStart = false;
        }
        if (!run.text.empty()) m_paragraphs.back().runs.push_back(std::move(run));
    }

    void addBreak(Run run) {
        // A break is a run of its own, which `RichText` recognises by its text being exactly a
        // line feed.
        run.text = '\n';
        m_paragraphs.back().runs.push_back(std::move(run));
        startLine();
    }

    void startParagraph(Paragraph paragraph) {
        // A paragraph that got no runs is replaced instead of kept. The list is never left empty,
        // as `back` is used without a check.
        if (m_paragraphs.back().runs.empty()) m_paragraphs.pop_back();
        m_paragraphs.push_back(std::move(paragraph));
        startLine();
    }

    void startLine() {
        m_atLineStart = true;
        m_blankDue = false;
    }

    std::vector<Paragraph> m_paragraphs{1};
    bool m_atLineStart = true;
    bool m_blankDue = false;
};

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != std::string_view{"#rrggbb"}.size() || text.front() != '#') return {};
    const std::optional<int> rgb = leadingNumber(text.substr(1), 16);
    if (!rgb) return {};
    // The cast keeps the lowest eight bits: "#ff8000" shifted by 16, 8 and 0 gives 255, 128 and 0.
    const auto channel = [&rgb](int shift) { return static_cast<std::uint8_t>(*rgb >> shift); };
    return Color{channel(16), channel(8), channel(0)};
}

std::vector<Paragraph> parse(const std::string& text) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };

    // The tree refers to this text and its deleter to the options, so both are declared before the
    // document and outlive it.
    const std::string html = withBreaksForEmptyParagraphs(text);
    const std::unique_ptr<GumboOutput, decltype(destroy)> document{
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy};
    return Reader{}.read(*document->root);
}

}  // namespace engine::markup
