/*
 * Fills a page from left to right in rows as high as their tallest image, and begins another page
 * when a row no longer fits.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {

SpriteFrame GlyphAtlas::add(const Image& image) {
    if (image.pixels.empty() || image.width > kPageSide || image.height > kPageSide) return {};

    if (m_column + image.width > kPageSide) {
        m_column = 0;
        m_row += std::exchange(m_rowHeight, 0);
    }
    // The page is null before the first image, so this also makes the first page.
    if (!m_page || m_row + image.height > kPageSide) {
        m_page = make<Texture>(Image{kPageSide, kPageSide});
        m_column = m_row = m_rowHeight = 0;
        ++m_pagesBegun;
    }

    SpriteFrame frame{m_page, {{m_column, m_row}, {image.width, image.height}}};
    m_page->paste(image, m_column, m_row);
    m_column += image.width;
    m_rowHeight = std::max(m_rowHeight, image.height);
    return frame;
}

}  // namespace engine
