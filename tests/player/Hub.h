#pragma once

#include <string>

#include "tests/player/Player.h"

/// The ways through the hub that many scenarios share.
namespace hub {

/// The first five stand in the first town; the others in the second, third and fourth.
enum class Npc { Innkeeper = 1, Tamer, Merchant, Smith, Alchemist = 11, Jeweller, Librarian, Peddler };

/// The buttons of an NPC's dialog, with the level from which each is there.
enum class Service {
    Recruitment = 2,    ///< 12: the innkeeper
    Shop = 3,           ///< 13: the merchant (type 1), the smith (2), the alchemist (6)
    BeastCapture = 6,   ///< 7: the tamer
    Synthesis = 7,      ///< 1: the alchemist
    Forging = 8,        ///< 33: the smith
    Inlay = 9,          ///< 30: the smith
    TreasureShop = 10,  ///< 30: the merchant (type 10)
    ExchangeShop = 11,  ///< 30: the smith (type 25), the innkeeper (28), the alchemist (29), the tamer (33)
};

/// Taps the NPC's figure, and waits until the role has walked there and the dialog is open.
void talkTo(Player& player, Npc npc);
void useService(Player& player, Npc npc, Service service);
/// The first tap on the hub after a service only removes what is left of the dialog; this spends it.
void dismissDialog(Player& player);

/// Whether the hub is on screen with nothing over it.
bool isInView(const Player& player);
/// Leaves the topmost dialog or screen.
void stepBack(Player& player);
/// Steps back until the hub is in view.
void comeBack(Player& player);

/// Taps the task's link in the open dialog.
void tapTaskLink(Player& player);
/// Opens the main task's dialog from its panel and taps the link.
void advanceTask(Player& player);

}  // namespace hub
