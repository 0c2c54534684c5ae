// Checks that the rows of kel.db hold together. Columns are recognised by their names, so new rows and new tables are
// checked without a change here.

#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Files.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class Content : public testing::Test {
protected:
    void SetUp() override {
        sqlite3* database = nullptr;
        // Without the asset the path is a name that should not exist, so that the open fails and
        // the test stops with a status.
        const auto path = files::assetPath("kel.db").value_or("missing");
        // Read-only mode also keeps SQLite from creating an empty database at a wrong path.
        const int status = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        // Stored before the status is checked, because SQLite usually hands out a connection even
        // when opening fails, and that has to be closed too.
        m_database.reset(database);
        ASSERT_EQ(status, SQLITE_OK);
    }

    /// The first column of each row.
    std::set<std::string> select(const std::string& query) {
        std::set<std::string> values;
        // Captures nothing, so that it converts to the plain function pointer that SQLite takes;
        // the set comes in through the first parameter. A NULL cell is kept as "", and returning 0
        // asks for the next row.
        const auto collect = [](void* into, int, char** cells, char**) {
            static_cast<std::set<std::string>*>(into)->insert(cells[0] ? cells[0] : "");
            return 0;
        };
        // A query that fails is reported here, so its empty result can't pass unnoticed for a
        // check without offenders.
        EXPECT_EQ(sqlite3_exec(m_database.get(), query.c_str(), collect, &values, nullptr), SQLITE_OK)
            << query << ": " << sqlite3_errmsg(m_database.get());
        return values;
    }

    /// Every "table.column" that matches the pattern.
    std::set<std::string> columns(const std::string& pattern) {
        // In GLOB, "*" stands for any run of characters, the dot included, and "?" for exactly
        // one. So "*item_id" finds that ending in every table, while "*.item_?" finds item_1 but
        // not item_10.
        auto found = select(
            "SELECT t.name || '.' || c.name AS path FROM sqlite_schema t, pragma_table_info(t.name) c "
            "WHERE t.type = 'table' AND path GLOB '" +
            pattern + "'");
        // A pattern without a match fails, or else a renamed column would silently drop out of the
        // checks.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }

    /// What a "table.column" holds, 0 and "" aside.
    std::set<std::string> values(const std::string& column) {
        const auto dot = column.find('.');
        // The brackets quote the column name, so one that is also an SQL keyword still works.
        auto found = select("SELECT [" + column.substr(dot + 1) + "] FROM " + column.substr(0, dot));
        // Empty and 0 cells mean that the row names nothing.
        found.erase("");
        found.erase("0");
        return found;
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database{nullptr, sqlite3_close};
};

}  // namespace

TEST_F(Content, EveryIdThatARowNamesExists) {
    // The key is the column that defines the ids; the users are patterns for the columns that
    // refer to them. A pattern may match the key column as well, which then merely agrees with
    // itself.
    const struct {
        const char* key;
        std::vector<const char*> users;
    } references[] = {
        {"items_info.item_id", {"*item_id", "*item_id_?", "*.item_?", "*.box_id", "*.instance_rewards"}},
        {"skill_info.skill_id", {"*skill_id", "*skill_id_?", "*.normal_id", "animal_info.skill_lv"}},
        {"buff_info.buff_id", {"*.buff_id"}},
        {"attri_combine.attri_combine_id", {"*_comb_id", "*_combine_id", "*.autoskill_?", "*.attri_type*"}},
        {"partner_info.partner_id", {"*.partner_id*"}},
        {"partner_job_attri.job_id", {"partner_*.job_id"}},
        {"animal_info.animal_id", {"*.animal_id"}},
        {"animal_gasfield.id", {"animal_info.gasfield_lv"}},
        {"animal_array.id", {"animal_info.matrixmethod_lv"}},
        {"shenbing_info.shenbing_id", {"*shenbing_id", "*.shengbing_id"}},
        {"monster_info.monster_id", {"*monster_id*", "*.monsters"}},
        {"properties_emphasis_config.properties_emphasis_id", {"*.properties_emphasis_id"}},
        {"taoism_info.taoism_id", {"*.taoism_lv"}},
        {"house_s.lv", {"*.house_lv"}},
        {"map_info.id", {"map_*.map_id", "*.map_ids", "*.task_map_id"}},
        {"npc_info.id", {"*.task_get", "*.task_complete"}},
    };
    for (const auto& [key, users] : references) {
        const auto known = values(key);
        for (const char* pattern : users) {
            for (const auto& column : columns(pattern)) {
                for (const auto& list : values(column)) {
                    // A cell may hold several ids: "101,102" is checked as two. A 0 inside such a
                    // list is not set aside, since values drops only cells that are 0 as a whole.
                    for (const auto& id : KelUtilities::stringSplitToString(list, ',')) {
                        EXPECT_TRUE(known.contains(id)) << column << " names " << id << ", which " << key << " lacks";
                    }
                }
            }
        }
    }
}

TEST_F(Content, EveryPictureThatARowNamesExists) {
    // Looks through each column of each table and tells pictures by the ending of the value, so a
    // picture is checked wherever it stands.
    for (const auto& column : columns("*")) {
        for (const auto& name : values(column)) {
            if (!name.ends_with(".png") && !name.ends_with(".jpg")) continue;
            EXPECT_TRUE(files::assetExists(name)) << column << " names " << name;
        }
    }
}

TEST_F(Content, EveryModelAndEffectThatARowNamesExists) {
    for (const char* pattern : {"*model", "*.modle", "*.model_id", "*.model_name", "npc_info.animation_1"}) {
        for (const auto& column : columns(pattern)) {
            for (const auto& model : values(column)) {
                // The tables give a model's bare name, and the ending of its file is added here.
                EXPECT_TRUE(files::assetExists(model + ".ExportJson")) << column << " names " << model;
            }
        }
    }
}

TEST_F(Content, RowsKeepTheRulesThatScreensRelyOn) {
    // Each query selects the rows that break its rule, so an empty result is a pass. "A EXCEPT B"
    // leaves what A names and B lacks. In the first rule the left join keeps items of unknown
    // type, whose rank is then NULL. The shop's 125 rows are five pages of 25. For ranks with
    // scores 30 and 40, the three limits must add up to 30 to 39; the highest rank has no next row
    // and is not compared.
    const struct {
        const char* rule;
        const char* offenders;
    } rules[] = {
        {"an item stacks, has a known type and a catalogue id",
         "SELECT item_id FROM items_info LEFT JOIN item_type ON (item_type_max, item_type_min) = (item_type, sub_type) "
         "WHERE overlay < 1 OR quality > 7 OR rank IS NULL OR (item_id > 99999 AND item_id != 9999999)"},
        {"a box has contents",
         "SELECT item_id FROM items_info WHERE item_type = 3 EXCEPT SELECT box_id FROM box_content"},
        {"the guide finds the starter box in the first cell",
         "SELECT item_id FROM items_info WHERE item_id BETWEEN 99002 AND 99999"},
        {"a new role holds the book of its first skill",
         "SELECT job_id FROM role_job_info EXCEPT SELECT job_id FROM starter_kit JOIN skill_info "
         "ON upgrade_item_id = id AND obj_job_limit_id = job_id WHERE kind = 'item' AND taoism_lv = 1 AND aord_type = "
         "1"},
        {"every book is on sale, or comes with the role",
         "SELECT item_id FROM items_info WHERE item_type = 5 EXCEPT SELECT item_id FROM shop_config "
         "EXCEPT SELECT id FROM starter_kit"},
        {"a shop fits on five pages", "SELECT mall_id FROM shop_config GROUP BY mall_id HAVING count(*) > 125"},
        {"nothing sells for more silver than it costs",
         "SELECT item_id FROM shop_config JOIN items_info USING (item_id) WHERE money_type = 2 AND list_price < "
         "sell_price"},
        {"a fighter has timings",
         "SELECT model FROM monster_info UNION SELECT model FROM minglei_beast_info EXCEPT SELECT model_name FROM "
         "model_config"},
        {"a monster shows no job's icon, which a battle looks up by the same id",
         "SELECT monster_id FROM monster_info JOIN role_job_info ON monster_id = job_id"},
        {"an encounter has a monster",
         "SELECT minglei_beast_id FROM minglei_beast_info "
         "WHERE bitarray_monster_id_1 + bitarray_monster_id_2 + bitarray_monster_id_3 = 0"},
        {"a battle task names an encounter",
         "SELECT param_2 FROM task_info WHERE task_obj_type = 1 EXCEPT SELECT minglei_beast_id FROM "
         "minglei_beast_info"},
        {"a rank can be reached within its limits, and the next one cannot",
         "SELECT a.level FROM partner_starts a JOIN partner_starts b ON b.level = a.level + 1 "
         "WHERE a.limit_speed + a.limit_mingzhong_and_evade + a.limit_crit_and_renxing NOT BETWEEN a.score AND b.score "
         "- 1"},
        {"no player's record is shipped",
         "SELECT role_id FROM task_u UNION SELECT role_id FROM role_skill_u "
         "UNION SELECT partner_exid FROM partner_skill_u"},
    };
    // The expectation does not stop the test, so one run names every broken rule along with its
    // offenders.
    for (const auto& [rule, offenders] : rules) EXPECT_THAT(select(offenders), IsEmpty()) << rule;
}
