#include "client/Classes/Scenes/Partners/CellPartner.h"

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/KelData/KelUtilities/Placing.h"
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

}  // namespace

CellPartner::CellPartner(int externId) : Panel{kSize} {
    const CRolePartner partner{externId};
    setTag(externId);

    auto& name = addChild(make<TextArea>(getPartnerNameFromExternalID(externId), kNameSize, kNameBox), kNameZ);
    name.setAlignment(HorizontalAlign::Centre, VerticalAlign::Bottom);
    name.setColor(getPartnerQualityColorFromExternalID(externId));
    name.setPosition(kNamePlace);

    const std::string icon = partner.getInfoStr(PartnerInfoColumn::PartnerIcon);
    KelUtilities::addAt(*this, make<ImageView>("xlsx_txbjk.png"), kPortraitPlace, kGroundZ, "bg_img");
    KelUtilities::addAt(*this, make<Button>(icon.empty() ? kStranger : icon), kPortraitPlace, kPortraitZ, "button")
        .setSize(kPortraitSize);
    KelUtilities::addAt(*this, make<ImageView>("txtbzz.png"), kPortraitPlace, kSelectionZ, "select_img")
        .setSize(kSelectionSize);
    KelUtilities::addAt(*this, make<ImageView>("xlsx_txcz.png"), kInWarPlace, kInWarZ, "extra_img")
        .setVisible(partner.isInWar());
    setSelected(false);
}

void CellPartner::setSelected(bool selected) {
    widget("select_img").setVisible(selected);
}
