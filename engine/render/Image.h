#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, the top row first, their colours multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h, Pixel fill = {}) : width{w}, height{h}, pixels(static_cast<std::size_t>(w) * h, fill) {}

    /// From the bytes of a PNG or JPEG file.
    static std::optional<Image> decode(std::string_view file);
    [[nodiscard]] bool savePng(const std::string& path) const;

    Pixel& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    const Pixel& at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

}  // namespace engine
