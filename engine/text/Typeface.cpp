/*
 * Opens font files through FreeType and serves advances and glyph pictures, both cached on first
 * request. On a miss, glyph has rasterise load the outline, thicken it if asked, render it and
 * pack the bitmap into the atlas. If a file cannot be opened, m_file stays null and the typeface
 * answers with zero advances and empty glyphs.
 */
#include "engine/text/Typeface.h"

#include <cmath>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "default.ttf";
/// When this many pages are full the glyphs are forgotten, and those still in use are drawn again.
constexpr int kMostPages = 4;
/// Clear pixels around each glyph, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;

/// FreeType counts in 64ths of a pixel.
FT_Fixed toFixed(float pixels) {
    return std::lround(pixels * 64);
}

Image toImage(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A glyph without ink, such as a space, gives an empty image, for which the atlas returns an
    // empty frame.
    if (width == 0 || height == 0) return {};

    Image image{width + 2 * kMargin, height + 2 * kMargin};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Rows are stepped by the pitch, since they may be longer in memory than the bitmap is
            // wide.
            const std::uint8_t cover = bitmap.buffer[row * bitmap.pitch + column];
            // Equal channels make white premultiplied by its coverage.
            image.at(column + kMargin, row + kMargin) = {cover, cover, cover, cover};
        }
    }
    return image;
}

/// FreeType replaces a glyph as it converts it, so this owner gives out the handle's address.
struct OwnedGlyph {
    FT_Glyph handle = nullptr;

    ~OwnedGlyph() { FT_Done_Glyph(handle); }
};

}  // namespace

struct Typeface::File {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    bool open(const std::string& path) {
        // FreeType returns 0 for success, hence the negations; the chain stops at the first
        // failure.
        return !FT_Init_FreeType(&library) && !FT_New_Face(library, path.c_str(), 0, &face) && FT_IS_SCALABLE(face) &&
               !FT_Stroker_New(library, &stroker);
    }
    float toFraction(FT_Long units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    ~File() {
        // The stroker uses the library's memory, so it goes first. Closing the library also frees
        // the face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Typeface& Typeface::named(std::string_view name) {
    static Immortal<std::map<std::string, Typeface, std::less<>>> opened;

    if (const auto found = opened.value.find(name.empty() ? kDefaultFont : name); found != opened.value.end()) {
        return found->second;
    }
    const std::string file{name.ends_with(".ttf") && files::assetExists(name) ? name : kDefaultFont};
    // An unknown name ends up at the default font's single entry. A std::map never moves its
    // elements, so the reference outlasts later insertions.
    return opened.value.try_emplace(file, file).first->second;
}

Typeface::Typeface(const std::string& assetName) : m_file{std::make_unique<File>()} {
    if (!m_file->open(files::assetPath(assetName).value_or(""))) {
        log::error("The font \"%s\" is missing or damaged", assetName.c_str());
        // The default ascent of 1 and descent of 0 remain, so lines keep a height even without a
        // font.
        m_file.reset();
        return;
    }
    m_ascent = m_file->toFraction(m_file->face->ascender);
    // FreeType's descender is normally negative, below the baseline. With 1000 units per em, -200
    // becomes 0.2.
    m_descent = m_file->toFraction(-m_file->face->descender);
}

Typeface::~Typeface() = default;

float Typeface::advance(char32_t character) {
    if (!m_file || character < U' ') return 0;

    const auto [known, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled units do not depend on the size that rasterise last set on the face.
        FT_Get_Advance(m_file->face, FT_Get_Char_Index(m_file->face, character), FT_LOAD_NO_SCALE, &units);
        known->second = m_file->toFraction(units);
    }
    return known->second;
}

const Typeface::Glyph& Typeface::glyph(char32_t character, float pixelSize, float outline) {
    // 21 bits hold any Unicode character, the last being 0x10FFFF.
    constexpr int kKeyFieldBits = 21;
    const std::uint64_t key = (toFixed(pixelSize) << kKeyFieldBits | toFixed(outline)) << kKeyFieldBits | character;
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    // Cached glyphs hold frames of the atlas's pages, so both are dropped together; otherwise the
    // cache would keep the old pages alive. This happens on the first miss after the fifth page
    // was begun.
    if (m_atlas.pagesBegun() > kMostPages) {
        m_glyphs.clear();
        m_atlas = {};
    }
    return m_glyphs[key] = rasterise(character, pixelSize, outline);
}

Typeface::Glyph Typeface::rasterise(char32_t character, float pixelSize, float outline) {
    if (!m_file || character < U' ') return {};

    FT_Face face = m_file->face;
    OwnedGlyph shape;
    // All sizes share one face, so the size is set before each load. Zero resolutions mean 72 dpi,
    // where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, toFixed(pixelSize), 0, 0) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &shape.handle)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(m_file->stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape.handle, m_file->stroker, /*inside=*/false, /*destroy=*/true);
    }
    if (FT_Glyph_To_Bitmap(&shape.handle, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape.handle);
    // The top counts upwards from the baseline: a top of 10 with 13 rows puts the bottom at -3,
    // and the margin makes the offset -4.
    const int bottom = drawn.top - static_cast<int>(drawn.bitmap.rows);
    return {m_atlas.add(toImage(drawn.bitmap)), {drawn.left - kMargin, bottom - kMargin}};
}

}  // namespace engine
