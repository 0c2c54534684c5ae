#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// A GL context that needs no display, for tests and benchmarks. It is current on its thread for as long as it lives.
class Offscreen {
public:
    /// Throws `std::runtime_error` when the system offers no such context.
    explicit Offscreen(Size size);
    ~Offscreen();

    /// Waits until everything has been drawn.
    void finish() const;
    /// What has been drawn: `offscreen.read().savePng(path)`.
    Image read() const;

private:
    struct Context;

    std::unique_ptr<Context> m_context;
    Size m_size;
};

}  // namespace engine
