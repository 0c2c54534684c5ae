#pragma once

// The fighting attributes of a role or a partner over all their sources, for display only. They are a snapshot: make a
// new one after a change.

#include "client/Classes/DataStructs/CAttri.h"

class CombinedAttributes {
public:
    int getAttriData(EBASEATTRI attribute) const { return m_values.getAttri(attribute); }
    const CAttri& values() const { return m_values; }

protected:
    CAttri m_values;
};

/// Level, equipment and passive skills, raised by the meridian suits. All 0 for role 0.
class CRoleCombAttri : public CombinedAttributes {
public:
    explicit CRoleCombAttri(int roleId);
};

/// Job, dan and passive skills, raised by the astrolabe and the talent. All 0 when either id is 0.
class CPartnerBeginCombAttri : public CombinedAttributes {
public:
    CPartnerBeginCombAttri(int roleId, int externId);
};
