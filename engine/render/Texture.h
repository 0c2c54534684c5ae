#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture for drawing, owned by whatever shows it. Its size is known at once, but it is decoded and handed to GL
/// only when it is first drawn, and again after the context was lost.
class Texture : public Object {
public:
    /// Gives the bytes of the image file at a full path.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    /// The asset of that name, through the cache. Null for an empty name; null and an error for a missing picture.
    static Ref<Texture> load(std::string_view name);
    /// Forgets the textures that nothing else holds.
    static void purgeCache();
    /// Every image file is read through this hook; an empty one reads the file as it is.
    static void setFileReader(FileReader reader);

    /// A texture that keeps its pixels, so that they can be changed.
    explicit Texture(Image image);
    Texture(std::string name, Size size);
    ~Texture() override;

    /// The asset's name; empty for a texture made of pixels.
    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }
    /// The same picture without its colours, made when it is first asked for.
    const Ref<Texture>& greyed();
    /// Overwrites a part of a texture that keeps its pixels.
    void paste(const Image& part, int column, int row);

private:
    friend class QuadBatch;

    /// Makes it GL's current texture, uploading whatever GL lacks.
    void bind();
    void upload(const Image& image);
    /// Whether nothing shows through a part, given in fractions of the texture. False until it has been bound.
    bool isSolid(const Rect& part) const;

    std::string m_name;
    Size m_size;
    Image m_image;
    Ref<Texture> m_greyed;
    /// Only this many pixels along the edges are translucent. None is known for a picture without a solid middle.
    std::optional<int> m_translucentRim;
    int m_firstChangedRow = 0;
    int m_endChangedRow = 0;
    unsigned m_handle = 0;
    unsigned m_context = 0;
};

/// A rectangle of a texture, in pixels from the texture's top left. Without a texture it draws nothing.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect area;

    /// The whole of that picture; see `Texture::load`.
    static SpriteFrame load(std::string_view name);

    Size size() const { return area.size; }
    explicit operator bool() const { return static_cast<bool>(texture); }
    /// The part given in fractions of this frame from its bottom left: {{0, 0}, {0.5, 1}} is the left half.
    SpriteFrame part(Rect fractions) const;
};

using SpriteSheet = std::map<std::string, SpriteFrame, std::less<>>;

/// Reads a frame list: a property list whose `dict` gives "left top width height" for each frame's name, as in
/// `<plist><dict><key>head</key><string>0 128 64 72</string></dict></plist>`.
SpriteSheet loadSpriteSheet(std::string_view frameList, std::string_view picture);

}  // namespace engine
