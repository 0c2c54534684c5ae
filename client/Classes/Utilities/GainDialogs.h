#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/KelData/Controls/UIDialog.h"

// The dialogs that present what the player has gained. They close at any tap, and only `gainItems` changes
// anything.

/// Pairs of item id and count: null, with nothing shown, for none and for more than twelve. An id that is no item's is
/// an equipment instance, whose record must be in `equipment_u` by now.
engine::Ref<UIDialog> dlgOpenBox(const std::vector<std::pair<int, int>>& items);
/// The same from "id,count,id,count".
engine::Ref<UIDialog> dlgOpenBox(const std::string& list);
/// The first `pairs` of three pairs, without those that hold a 0.
engine::Ref<UIDialog> dlgOpenBox(int pairs, int id1, int count1, int id2 = 0, int count2 = 0, int id3 = 0,
                                 int count3 = 0);

/// Puts what the server has granted into the bag, and presents it.
engine::Ref<UIDialog> gainItems(int id, int count);
/// The same from "id,count,id,count".
engine::Ref<UIDialog> gainItems(const std::string& list);

// These take the id of the kind, not of the one that the player owns.
engine::Ref<UIDialog> dlgGetPartner(int partnerId);
engine::Ref<UIDialog> dlgGetAnimal(int animalId);
