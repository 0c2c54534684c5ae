/*
 * Looks up fusion recipes by their material and lists the materials that the bag can offer. The
 * single-value getters share one scan for the first matching recipe, while the list walks all
 * recipes and asks the bag about each one of the wanted type.
 */
#include "client/Classes/DataStructs/FusionData.h"

#include "client/Classes/DataStructs/BgDataManager.h"

namespace {

using Column = ItemManufactureColumn;

Row<Column> recipeOf(int materialId) {
    for (const auto recipe : rowsOf<Column>()) {
        if (recipe.as<int>(Column::ItemId) == materialId) return recipe;
    }
    // An empty row lets the getters read 0 without checking for a missing recipe.
    return {};
}

}  // namespace

int g_getFusionItemNum(int materialId) {
    return recipeOf(materialId).number(Column::ItemNum);
}

int g_getFusedItemId(int materialId) {
    return recipeOf(materialId).number(Column::ManufactureItemId);
}

int g_getSuccRatio(int materialId) {
    return recipeOf(materialId).number(Column::ManufacturePercent);
}

std::vector<ItemCount> g_getCanFusionItems(int type) {
    std::vector<ItemCount> materials;
    for (const auto recipe : rowsOf<Column>()) {
        if (recipe.as<int>(Column::ManufactureType) != type) continue;
        const int materialId = recipe.number(Column::ItemId);
        // A material that the bag lacks is left out, so each entry has a count other than 0.
        if (const int held = bag().getItemNum(materialId)) materials.push_back({materialId, held});
    }
    return materials;
}
