#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Packs small images into pages, row by row, so that a text is drawn from one texture. A page lives as long as a
/// frame of it is held.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;

    SpriteFrame add(const Image& image);
    int pagesBegun() const { return m_pagesBegun; }

private:
    Ref<Texture> m_page;
    int m_column = 0;
    int m_row = 0;
    int m_rowHeight = 0;
    int m_pagesBegun = 0;
};

}  // namespace engine
