#pragma once

#include <vector>

namespace engine {

/// What the renderer's parts know of the GL context that they share.
struct GlContext {
    /// Rises whenever the context is replaced; a GL object that was made under another number no longer exists.
    unsigned number = 1;
    /// Textures die at any time, also when no context is current, so GL hears of it at the next frame.
    std::vector<unsigned> deadTextures;

    static GlContext& shared();
};

}  // namespace engine
