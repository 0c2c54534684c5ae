#pragma once

// All that handlers and tests do to a role.
#include "server/core/Role.h"
#include "server/rules/Attributes.h"
#include "server/rules/Bag.h"
#include "server/rules/Companions.h"
#include "server/rules/Equipment.h"
#include "server/rules/Mail.h"
#include "server/rules/Money.h"
#include "server/rules/Rewards.h"
#include "server/rules/Skills.h"
#include "server/rules/Vip.h"
