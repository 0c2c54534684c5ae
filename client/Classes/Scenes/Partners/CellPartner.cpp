#include "client/Classes/Scenes/Partners/CellPartner.h"

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "engine/gui/Gui.h"

using namespace engine;

namespace {

enum Layer : int { kGroundZ = 2, kPortraitZ, kSelectionZ, kInWarZ, kNameZ };

constexpr const char* kStranger = "txzy.png";
constexpr Vec2 kPortraitPlace{80, 75};
constexpr Size kPortraitSize{84, 84};
constexpr Size kSelectionSize{96, 96};
constexpr Vec2 kInWarPlace{122, 55};
constexpr Vec2 kNamePlace{80, 15};
constexpr Size kNameBox{160, 35};
constexpr float kNameSize = 26;

template <class Part>
Part& addPart(Node& cell, const char* name, const std::string& picture, Vec2 place, Layer z) {
    Part& part = cell.addChild(make<Part>(picture), z);
    part.setName(name);
    part.setPosition(place);
    return part;
}

}  // namespace

CellPartner::CellPartner(int externId) : Panel{kSize} {
    const CRolePartner partner{externId};
    setTag(externId);

    auto& name = addChild(make<TextArea>(getPartnerNameFromExternalID(externId), kNameSize, kNameBox), kNameZ);
    name.setAlignment(HorizontalAlign::Centre, VerticalAlign::Bottom);
    name.setColor(getPartnerQualityColorFromExternalID(externId));
    name.setPosition(kNamePlace);

    const std::string icon = partner.getInfoStr(PartnerInfoColumn::PartnerIcon);
    addPart<ImageView>(*this, "bg_img", "xlsx_txbjk.png", kPortraitPlace, kGroundZ);
    addPart<Button>(*this, "button", icon.empty() ? kStranger : icon, kPortraitPlace, kPortraitZ)
        .setSize(kPortraitSize);
    addPart<ImageView>(*this, "select_img", "txtbzz.png", kPortraitPlace, kSelectionZ).setSize(kSelectionSize);
    addPart<ImageView>(*this, "extra_img", "xlsx_txcz.png", kInWarPlace, kInWarZ).setVisible(partner.isInWar());
    setSelected(false);
}

void CellPartner::setSelected(bool selected) {
    widget("select_img").setVisible(selected);
}
