/*
 * Builds rich text in the game's font: the font file is registered under an alias, and the markup
 * then refers to it by that alias.
 */
#include "client/KelData/KelUtilities/Markup.h"

#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using namespace engine;

std::string getDefaultFont() {
    // Nothing is put between the two parts, so the directory has to end with a separator.
    return files::writableDirectory() + "default.ttf";
}

namespace KelUtilities {

void registerOutlinedFont(const std::string& alias, float size) {
    RichText::registerFont(alias, {.size = size, .outlineWidth = 1, .file = getDefaultFont()});
}

std::string paragraphMarkup(const std::string& content, Color color, const std::string& font, TextAlign align) {
    const char* style = align == TextAlign::Centre ? "text-align:center;line-height:28px; margin:0px; padding:0px"
                                                   : "text-align:left;line-height:28px; margin:0px; padding:0px";
    // The content is an argument, not part of the format, so percent signs in it come through
    // unchanged.
    return format(
        "<p style=\"%s\" >\t\t\t"
        "<font face=\"%s\"  color=\"%s\">\t\t%s\t\t</font>\t\t\t</p>",
        style, font.c_str(), toHtmlColor(color).c_str(), content.c_str());
}

Ref<RichText> createNameLabel(const std::string& content, Color color, float fontSize, TextAlign align) {
    // Comes before the label is made, since its markup names this alias. Callers share the one
    // alias, so each call registers it again with its own size.
    registerOutlinedFont(kNameFont, fontSize);
    auto label = make<RichText>(paragraphMarkup(content, color, kNameFont, align));
    label->setAnchor({0.5f, 0.5f});
    return label;
}

}  // namespace KelUtilities
