#pragma once

// The ladder of tao realms that the role climbs. A realm that does not exist gives 0 or "".

#include <string>

#include "client/Classes/Common/Database/Tables.h"

void initSysTaoismData();

unsigned taoismGetDataParam(int realm, TaoismInfoColumn column);
/// The tao points that it takes to leave the realm.
unsigned taoismGetLvUpdateTaoism(int realm);
std::string taoismGetName(int realm);
int getMaxTaoismLv();
