#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer;

/// The borders of a nine-slice picture, in its pixels. They keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float width) { return {width, width, width, width}; }
    bool operator==(const Insets&) const = default;
};

/// A named picture as a widget holds it. The empty name draws nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::string name);

    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }

private:
    std::string m_name;
    Size m_size;
};

}  // namespace engine
