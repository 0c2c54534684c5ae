#include "engine/render/Image.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

void premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

}  // namespace

std::optional<Image> Image::decode(std::string_view file) {
    Surface surface{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE)};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h};
    const auto* source = static_cast<const Pixel*>(surface->pixels);
    for (int row = 0; row < image.height; ++row, source += surface->pitch / sizeof(Pixel)) {
        std::copy_n(source, image.width, &image.at(0, row));
    }
    std::ranges::for_each(image.pixels, premultiply);
    return image;
}

bool Image::savePng(const std::string& path) const {
    constexpr int kBytes = sizeof(Pixel);
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                             8 * kBytes, width * kBytes, SDL_PIXELFORMAT_RGBA32)};
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
