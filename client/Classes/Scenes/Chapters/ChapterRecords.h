#pragma once

// The rewards of stages, as "str1" of the replies carries them. An id is a catalogue item's or an equipment instance's.

#include <array>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

struct SweptItem : CJsonObjectBase {
    int id = 0;
    int num = 0;

    void SetPropertys() override {
        SetProperty("id", id);
        SetProperty("num", num);
    }
};

struct SweptData : CJsonObjectBase {
    std::vector<SweptItem> items;

    void SetPropertys() override { SetProperty("sweptItems", items); }
};

struct SweptEliteData : SweptData {
    void SetPropertys() override { SetProperty("sweptEliteItems", items); }
};

/// One reward card.
struct Vip : CJsonObjectBase {
    struct Item {
        int id = 0;
        int count = 0;
    };

    /// 0 for a card that holds nothing.
    int count = 0;
    std::array<Item, 3> items;
    /// Not 0 while the card lies face down.
    int remain = 0;

    void SetPropertys() override {
        SetProperty("count", count);
        for (int n = 1; Item & item : items) {
            const std::string stem = "item" + std::to_string(n++);
            SetProperty(stem + "Count", item.count);
            SetProperty(stem + "Id", item.id);
        }
        SetProperty("remain", remain);
    }
};

/// The cards of a story stage or an elite one.
struct InstanceRewardData : CJsonObjectBase {
    /// The turns that are left.
    int remainCount = 0;
    std::vector<Vip> vip;

    void SetPropertys() override {
        SetProperty("remainCount", remainCount);
        SetProperty("vip", vip);
    }
};
