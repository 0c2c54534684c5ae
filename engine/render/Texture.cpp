/*
 * Finds pictures by name, shares them through a cache and uploads them when they are first bound.
 * `load` needs only a picture's size; the pixels are decoded in `bind`, which uploads whenever the
 * texture was made under another context number or not yet at all. A texture with a name reads its
 * file again for that, while one without keeps its pixels in `m_image`. Sprite frames are areas of
 * such textures, in pixels from the top left.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdio>

#include <GLES2/gl2.h>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/GlContext.h"

namespace engine {
namespace {

/// How many bytes of pixels the cache keeps for textures that nothing shows any more.
constexpr float kSpareBytes = 24 << 20;

// `uses` rises with each successful `load` and is stamped on the entry, so a higher `lastUse`
// means a more recent one.
struct Cache {
    struct Entry {
        Ref<Texture> texture;
        std::uint64_t lastUse = 0;
    };

    std::map<std::string, Entry, std::less<>> entries;
    std::uint64_t uses = 0;
    Texture::FileReader reader;

    /// Drops the unused textures, the longest unused first, until they take no more than `spareBytes`.
    void trim(float spareBytes) {
        std::vector<Entry*> unused;
        for (auto& [name, entry] : entries) {
            if (!entry.texture->isShared()) unused.push_back(&entry);
        }
        // The latest used come first and spend the budget. Once it is below zero it stays there,
        // so all older ones go as well: with 24 MiB to spare, three unused textures of 10 MiB
        // leave 14, 4 and -6, and the third is dropped.
        std::ranges::sort(unused, std::greater{}, &Entry::lastUse);
        for (Entry* entry : unused) {
            spareBytes -= entry->texture->size().width * entry->texture->size().height * sizeof(Pixel);
            if (spareBytes < 0) entry->texture = nullptr;
        }
        std::erase_if(entries, [](const auto& named) { return !named.second.texture; });
    }
};

Cache& cache() {
    static Immortal<Cache> shared;
    return shared.value;
}

std::optional<std::string> readImageFile(std::string_view name) {
    const auto path = files::assetPath(name);
    if (!path) return std::nullopt;
    // A reader that was set replaces the plain read, but still receives the resolved path.
    return cache().reader ? cache().reader(*path) : files::read(*path);
}

unsigned bigEndian(std::string_view bytes) {
    unsigned value = 0;
    // As `unsigned char`, bytes above 127 do not turn negative. The bytes 1 and 44 give 256 + 44 =
    // 300.
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<Size> pngSize(std::string_view file) {
    // A PNG starts with 8 bytes of signature, then the header chunk's length and type with 4 each.
    // The width follows at 16 and the height at 20.
    constexpr std::size_t kWidthAt = 16;
    if (!file.starts_with("\x89PNG") || file.size() < kWidthAt + 8) return std::nullopt;
    return Size{bigEndian(file.substr(kWidthAt, 4)), bigEndian(file.substr(kWidthAt + 4, 4))};
}

std::optional<Size> jpegSize(std::string_view file) {
    constexpr unsigned kBaselineFrame = 0xFFC0;
    constexpr unsigned kProgressiveFrame = 0xFFC2;
    constexpr std::size_t kHeightAt = 5;
    if (!file.starts_with("\xFF\xD8")) return std::nullopt;

    const auto word = [&](std::size_t at) { return bigEndian(file.substr(at, 2)); };
    // Each segment is a two-byte marker and a length that counts itself but not the marker, so a
    // length of 16 leads 18 bytes on. The condition keeps the height and width words inside the
    // file.
    for (std::size_t segment = 2; segment + kHeightAt + 4 <= file.size(); segment += 2 + word(segment + 2)) {
        if (word(segment) == kBaselineFrame || word(segment) == kProgressiveFrame) {
            return Size{word(segment + kHeightAt + 2), word(segment + kHeightAt)};
        }
    }
    return std::nullopt;
}

/// From the file's header where possible: decoding is the slow part, and many pictures are never drawn.
std::optional<Size> pictureSize(std::string_view file) {
    if (const auto size = pngSize(file)) return size;
    if (const auto size = jpegSize(file)) return size;
    const auto image = Image::decode(file);
    return image ? std::optional{Size{image->width, image->height}} : std::nullopt;
}

Image decodeOrBlank(const std::string& name) {
    if (auto image = Image::decode(readImageFile(name).value_or(""))) return std::move(*image);
    log::error("The picture \"%s\" is damaged", name.c_str());
    // A single transparent pixel, so that `upload` still has something to send.
    return {1, 1};
}

// Gives the width of the border that holds every pixel that is not opaque, 0 if there is none. A
// translucent pixel at column 2, row 5 of a 10 by 10 image is min(3, 6, 8, 5) = 3 deep. A centre
// that is not opaque rules out a solid middle, so the scan is skipped.
std::optional<int> translucentRim(const Image& image) {
    if (image.pixels.empty() || image.at(image.width / 2, image.height / 2).a != 255) return std::nullopt;
    int rim = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (image.at(column, row).a == 255) continue;
            rim = std::max(rim, std::min({column + 1, row + 1, image.width - column, image.height - row}));
        }
    }
    return rim;
}

}  // namespace

Ref<Texture> Texture::load(std::string_view name) {
    if (name.empty()) return nullptr;
    Cache& known = cache();
    if (const auto found = known.entries.find(name); found != known.entries.end()) {
        found->second.lastUse = ++known.uses;
        return found->second.texture;
    }

    const auto file = readImageFile(name);
    const auto size = file ? pictureSize(*file) : std::nullopt;
    if (!size) {
        log::error("The picture \"%s\" is %s", std::string{name}.c_str(), file ? "damaged" : "missing");
        return nullptr;
    }
    // Trims before the new texture joins, so it cannot be dropped itself.
    known.trim(kSpareBytes);
    auto texture = make<Texture>(std::string{name}, *size);
    known.entries.emplace(name, Cache::Entry{texture, ++known.uses});
    return texture;
}

void Texture::purgeCache() {
    cache().trim(0);
}

void Texture::setFileReader(FileReader reader) {
    cache().reader = std::move(reader);
}

Texture::Texture(Image image) : m_size{image.width, image.height}, m_image{std::move(image)} {}

Texture::Texture(std::string name, Size size) : m_name{std::move(name)}, m_size{size} {}

Texture::~Texture() {
    GlContext& context = GlContext::shared();
    // A handle from a replaced context no longer exists, and its number may now belong to another
    // texture, so only current ones are queued.
    if (m_context == context.number) context.deadTextures.push_back(m_handle);
}

const Ref<Texture>& Texture::greyed() {
    if (m_greyed) return m_greyed;
    Image image = m_name.empty() ? m_image : decodeOrBlank(m_name);
    // Weighs red, green and blue 3 : 6 : 1, so (100, 200, 50) becomes 1550 / 10 = 155. The weights
    // add up to 10, so premultiplied colours stay within their alpha.
    for (Pixel& pixel : image.pixels) pixel.r = pixel.g = pixel.b = (3 * pixel.r + 6 * pixel.g + pixel.b) / 10;
    return m_greyed = make<Texture>(std::move(image));
}

// `part` must fit inside the image at the given place. GL hears of the change at the next `bind`.
void Texture::paste(const Image& part, int column, int row) {
    for (int line = 0; line < part.height; ++line) {
        std::copy_n(&part.at(0, line), part.width, &m_image.at(column, row + line));
    }
    // An end of 0 means that nothing is waiting. Otherwise the range grows to span both changes:
    // rows 10 to 20 and then 40 to 50 make 10 to 50.
    m_firstChangedRow = m_endChangedRow == 0 ? row : std::min(m_firstChangedRow, row);
    m_endChangedRow = std::max(m_endChangedRow, row + part.height);
    // The new pixels may be translucent, so `isSolid` says no until a full upload measures the rim
    // again.
    m_translucentRim.reset();
}

void Texture::bind() {
    if (m_context != GlContext::shared().number) {
        m_name.empty() ? upload(m_image) : upload(decodeOrBlank(m_name));
    } else {
        glBindTexture(GL_TEXTURE_2D, m_handle);
        if (m_endChangedRow > 0) {
            // Sends whole rows, because ES 2 expects the rows of the source to follow one another
            // without gaps.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_image.width, m_endChangedRow - m_firstChangedRow,
                            GL_RGBA, GL_UNSIGNED_BYTE, &m_image.at(0, m_firstChangedRow));
        }
    }
    // A full upload has taken in the pasted rows too, so the range is cleared on both paths.
    m_endChangedRow = 0;
}

void Texture::upload(const Image& image) {
    m_context = GlContext::shared().number;
    m_translucentRim = translucentRim(image);

    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    // There are no mipmaps, which GL's default filter would require. ES 2 also needs clamping for
    // sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

bool Texture::isSolid(const Rect& part) const {
    if (!m_translucentRim) return false;
    if (*m_translucentRim == 0) return true;
    // Filtering reaches one pixel further.
    const Vec2 margin = static_cast<float>(*m_translucentRim + 1) / Vec2{m_size.width, m_size.height};
    return std::min(part.left(), 1 - part.right()) >= margin.x && std::min(part.bottom(), 1 - part.top()) >= margin.y;
}

SpriteFrame SpriteFrame::load(std::string_view name) {
    const Ref<Texture> texture = Texture::load(name);
    return {texture, {{0, 0}, texture ? texture->size() : Size{}}};
}

SpriteFrame SpriteFrame::part(Rect fractions) const {
    // Fractions count upwards from the bottom, areas downwards from the top. The lowest quarter,
    // from 0 to 0.25, thus starts at 0.75.
    fractions.origin.y = 1 - fractions.top();
    return {texture, area.part(fractions)};
}

SpriteSheet loadSpriteSheet(std::string_view frameList, std::string_view picture) {
    const Json::Value list = readPropertyList(frameList);
    const Ref<Texture> texture = Texture::load(picture);
    SpriteSheet sheet;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        Rect area;
        // All four numbers must be read. A malformed entry is logged and left out, and the rest of
        // the sheet still loads.
        if (entry->isString() && std::sscanf(entry->asCString(), "%f %f %f %f", &area.origin.x, &area.origin.y,
                                             &area.size.width, &area.size.height) == 4) {
            sheet[entry.name()] = {texture, area};
        } else {
            log::error("The frame \"%s\" of \"%s\" is malformed", entry.name().c_str(), std::string{frameList}.c_str());
        }
    }
    return sheet;
}

}  // namespace engine
