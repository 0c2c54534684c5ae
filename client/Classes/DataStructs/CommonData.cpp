/*
 * Serves settings from the common, model and shop tables, mostly by turning typed arguments into
 * one keyed lookup. Two functions scan instead: one looks for a skill effect among the listed
 * exceptions, the other finds a model by name rather than id. The model and shop tables have their
 * own init functions here, which open them for the readers.
 */
#include "client/Classes/DataStructs/CommonData.h"

#include "client/Classes/Common/Database/TableLookup.h"

std::string g_getCommonInfoStr(CommonInfoGroup group, int index, CommonInfoEnum column) {
    return textAt(static_cast<unsigned>(group), index, column);
}

unsigned g_getCommonInfoInt(CommonInfoGroup group, int index, CommonInfoEnum column) {
    return numberAt(static_cast<unsigned>(group), index, column);
}

std::string g_getMoneyDesc(EMONEY kind) {
    return g_getCommonInfoStr(CommonInfoGroup::MoneyDescriptions, static_cast<int>(kind), CommonInfoColumn::StrValue);
}

bool g_isNeedFlipSkill(std::string_view effect) {
    using Column = CommonInfoColumn;
    constexpr std::pair kFirstEntry{static_cast<unsigned>(CommonInfoGroup::UnmirroredEffects), 1u};
    // Without the first entry there is no list of exceptions, so each effect is mirrored.
    if (!rowAt<Column>(kFirstEntry.first, kFirstEntry.second)) return true;

    // The first entry heads the list, which runs on after it through the later groups, to the end of the table.
    for (const auto& [group, records] : CommonInfoMISInstance()->groups()) {
        for (const auto entry : rowsOf<Column>(group)) {
            const std::pair key{group, entry.number(Column::CommonIndex)};
            // Pairs compare by group first, then by index: {4, 2} and {5, 1} come after {4, 1} and
            // count, while {3, 9} doesn't. The comparison is strict, so the first entry's own text
            // is not matched.
            if (key > kFirstEntry && entry.text(Column::StrValue) == effect) return false;
        }
    }
    return true;
}

void initSysModelData() {
    openTables<ModelConfigColumn>();
}

unsigned g_getModelConfigValue(int modelId, ModelConfigColumn column) {
    return numberAt(modelId, column);
}

ModelConfig g_getModelConfigStructFromModelName(std::string_view name) {
    using Column = ModelConfigColumn;
    Row<Column> model;
    for (const auto row : rowsOf<Column>()) {
        // The loop goes on after a match so that a later row of the same name replaces an earlier
        // one. With no match `model` stays an empty row, which fills the result with 0 and "".
        if (row.text(Column::ModelName) == name) model = row;
    }
    return {.modelId = model.number(Column::ModleId),
            .attackReachMs = model.number(Column::AttackReachMs),
            .attackEndMs = model.number(Column::AttackEndMs),
            .skillAttackReachMs = model.number(Column::SkillAttackReachMs),
            .skillAttackEndMs = model.number(Column::SkillAttackEndMs),
            .modelName = model.text(Column::ModelName)};
}

void initSShopMallData() {
    openTables<ShopConfigColumn>();
}

unsigned getShopDataParam(int mallId, int itemId, ShopConfigColumn column) {
    return numberAt(mallId, itemId, column);
}
