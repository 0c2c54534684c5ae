/*
 * Gathers what a roster cell shows from a partner's extern id when the cell is built; name and
 * colour are looked up by the id itself, portrait and war status through a short-lived
 * CRolePartner.
 */
#include "client/Classes/Scenes/Partners/CellPartner.h"

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/PartnerData.h"

namespace {

RosterCell::Member memberOf(int externId) {
    const CRolePartner partner{externId};
    return {.externId = externId,
            .name = getPartnerNameFromExternalID(externId),
            .color = getPartnerQualityColorFromExternalID(externId),
            .portrait = partner.getInfoStr(PartnerInfoColumn::PartnerIcon),
            .inWar = partner.isInWar()};
}

}  // namespace

CellPartner::CellPartner(int externId) : RosterCell{memberOf(externId)} {}
