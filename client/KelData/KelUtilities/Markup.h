#pragma once

#include <string>

#include "engine/gui/RichText.h"

/// The full path of the game's font.
std::string getDefaultFont();

/// The game's ways with rich text. A `content` is markup: pass a text from outside, such as a player's name, through
/// `engine::RichText::escape` first.
namespace KelUtilities {

inline constexpr char kNameFont[] = "BattleRoleNameFont";

enum class TextAlign { Left, Centre };

/// Registers the game's font under the alias, white with a thin black outline.
void registerOutlinedFont(const std::string& alias, float size);

/// One paragraph in one font and colour.
std::string paragraphMarkup(const std::string& content, engine::Color color, const std::string& font = kNameFont,
                            TextAlign align = TextAlign::Left);

/// The outlined caption of a figure, anchored at its centre.
engine::Ref<engine::RichText> createNameLabel(const std::string& content, engine::Color color, float fontSize,
                                              TextAlign align = TextAlign::Left);

}  // namespace KelUtilities
