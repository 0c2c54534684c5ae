/*
 * Arranges the pictures and the label that UIItemCell provides, adds a mark of its own, and adapts
 * the whole to the window as the last step. The constructor fixes the layout once; show then only
 * swaps the content and makes the cell selectable.
 */
#include "client/Classes/Widgets/PortraitCell.h"

#include "engine/gui/Adapt.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"

using namespace engine;

namespace {

constexpr Vec2 kFacePlace{80, 75};
constexpr Size kFaceSize{84, 84};
constexpr Size kSelectionSize{96, 96};
constexpr Vec2 kNamePlace{80, 15};
constexpr float kNameSize = 26;
constexpr Vec2 kMarkPlace{122, 55};
/// Under the selection frame, like the name.
constexpr int kMarkZ = 2;

}  // namespace

PortraitCell::PortraitCell() : m_inWar{addChild(make<ImageView>("xlsx_txcz.png"), kMarkZ)} {
    setSize(kSize);
    setBgImage("xlsx_txbjk.png");
    setSelectImage("txtbzz.png");
    setSelectable(false);
    selectImage().setSize(kSelectionSize);
    cellImage().fitInto(kFaceSize);
    // One shared centre makes the selection frame, 96 wide, stand out by 6 on each side of the
    // face's box of 84.
    for (ImageView* picture : {&bgImage(), &cellImage(), &selectImage()}) picture->setPosition(kFacePlace);

    cellLabel().setPosition(kNamePlace);
    cellLabel().setFontSize(kNameSize);
    m_inWar.setName("ImageInWar");
    m_inWar.setPosition(kMarkPlace);
    setInWar(false);
    adaptToWindow(*this);
}

void PortraitCell::show(const Portrait& portrait) {
    // The war mark keeps its state here, so a cell that is given another portrait needs setInWar
    // as well.
    setId(portrait.id);
    setCellImage(portrait.face);
    setLabel(portrait.name);
    cellLabel().setColor(portrait.color);
    setLabelVisible(true);
    setSelectable(true);
}

void PortraitCell::setInWar(bool inWar) {
    m_inWar.setVisible(inWar);
}
