/*
 * Turns picture files into premultiplied pixels and writes pixels out as PNG, through SDL_image.
 * `decode` has SDL convert the file's format by blitting into a surface laid over the image's own
 * vector, then premultiplies in place.
 */
#include "engine/render/Image.h"

#include <memory>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

void premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    const auto faded = [alpha = unsigned{pixel.a}](unsigned channel) {
        // Rounds to the nearest: 255 at alpha 128 gives (32640 + 127) / 255 = 128.
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    pixel = pixel.a == 0 ? Pixel{} : Pixel{faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
}

/// Shares the image's pixels.
Surface surfaceOver(const Image& image) {
    constexpr int kBytes = sizeof(Pixel);
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                      image.height, 8 * kBytes, image.width * kBytes,
                                                      SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace

std::optional<Image> Image::decode(std::string_view file) {
    const Surface decoded{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE)};
    if (!decoded) return std::nullopt;

    Image image{decoded->w, decoded->h};
    // A surface with alpha is blended by default, which would multiply the colours by alpha here
    // and then again in `premultiply`.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return std::nullopt;
    for (Pixel& pixel : image.pixels) premultiply(pixel);
    return image;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
