/*
 * Resolves picture names to frames and draws them plain or nine-sliced. Names from added sheets
 * come first, and other names are loaded as files. The lookup happens once, when a `Picture` is
 * made, so a sheet added later does not change pictures that exist.
 */
#include "engine/gui/Picture.h"

#include <map>

namespace engine {
namespace {

/// Holds no texture, so that a sheet which nothing shows can be purged.
struct SheetEntry {
    std::string picture;
    Rect area;
};

std::map<std::string, SheetEntry>& sheetEntries() {
    static std::map<std::string, SheetEntry> entries;
    return entries;
}

SpriteFrame frameNamed(const std::string& name) {
    const auto entry = sheetEntries().find(name);
    if (entry == sheetEntries().end()) return SpriteFrame::load(name);
    return {Texture::load(entry->second.picture), entry->second.area};
}

}  // namespace

void Picture::addSheet(const std::string& frameList) {
    // "ui/a.plist" becomes "ui/a.png". When two sheets share a frame name, the one added last
    // wins.
    const std::string picture = frameList.substr(0, frameList.rfind('.')) + ".png";
    for (const auto& [name, frame] : loadSpriteSheet(frameList, picture)) sheetEntries()[name] = {picture, frame.area};
}

// `m_frame` is made from the member, as the parameter has been moved from. This needs `m_name` to
// be declared first.
Picture::Picture(std::string name) : m_name{std::move(name)}, m_frame{frameNamed(m_name)} {}

Picture Picture::greyed() const {
    Picture grey = *this;
    if (m_frame) grey.m_frame.texture = m_frame.texture->greyed();
    return grey;
}

void Picture::draw(Renderer& renderer, const Rect& place, Paint paint, Borders slice) const {
    if (!m_frame) return;
    if (slices(slice)) {
        renderer.drawNineSlice(m_frame, place, slice, paint);
    } else {
        renderer.drawPicture(m_frame, place, paint);
    }
}

void Picture::drawCentred(Renderer& renderer, const Rect& box, Paint paint, float scale) const {
    // A picture 40 wide in a box 100 wide starts at 50 - 20 = 30. One larger than the box sticks
    // out evenly on both sides.
    const Vec2 extent = Vec2{size().width, size().height} * scale;
    draw(renderer, {box.centre() - extent / 2.0f, {extent.x, extent.y}}, paint);
}

bool slices(Borders borders) {
    return borders.left + borders.top + borders.right + borders.bottom > 0;
}

}  // namespace engine
