/*
 * Checks the path from kel.db through the in-memory tables to the views on them, and the import of
 * JSON records into the same tables. The database tests put a file in the writable directory
 * before they touch a table, since the rows are read from it afterwards. The cursor tests use no
 * file and fix what reads and writes do when the cursor stands on no record. The import tests end
 * with texts that must be refused without leaving anything behind.
 */
#include <filesystem>

#include "client/Classes/Common/Database/Database.h"
#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "engine/core/Files.h"
#include "tests/client/data/DataTest.h"

using namespace engine;

namespace {

// The name is appended directly, so the directory has to end with a separator.
std::string databasePath() {
    return files::writableDirectory() + "kel.db";
}

std::string packagedDatabase() {
    // If the asset cannot be read, `value()` throws and the test fails at once instead of going on
    // with an empty file.
    return files::readAsset("kel.db").value();
}

// A failed ASSERT returns from this function only; the calling test goes on.
void install(std::string_view bytes) {
    ASSERT_TRUE(files::write(databasePath(), bytes));
}

using GameDatabase = DataTest;

TEST_F(GameDatabase, HoldsEveryDeclaredColumnAndNoRowsOfPlayers) {
    install(packagedDatabase());

    EXPECT_EQ(storedTables().size(), 79u);
    for (const TableSchema& table : storedTables()) {
        // The query names the declared columns, so a column missing from the packaged file makes
        // the command fail.
        EXPECT_TRUE(database()->executeCommand(table.query().c_str())) << table.name;
    }
    // No `locate` comes first: after loading, the cursor already stands on the first record, level
    // 1.
    EXPECT_EQ(role_expInstance()->getFieldByIndexAsUInt(RoleExpColumn::Level), 1u);
    // These two accessors have nearly the same name but must lead to different tables.
    EXPECT_NE(Partner_Job_InfoInstance(), partnerJobInfoInstance());
    // A row in any of these would make the client skip its download.
    EXPECT_EQ(Role_Skill_ListInstance()->size() + Partner_Skills_uInstance()->size() + taskInfoUInstance()->size(), 0u);
}

TEST_F(GameDatabase, LoadsRowsByTheirKeys) {
    Database writer;
    ASSERT_TRUE(writer.createIfNeeded());
    // The columns of role_exp are in reverse order, so they have to be matched by name. Level 2
    // occurs twice and its first row, 30, is kept; a null becomes an empty text. Nothing here
    // reads items_info, but keep it: the file without that table in `ForeignFileIsRejectedWhole`
    // yields no rows.
    ASSERT_TRUE(writer.executeCommand(R"(
        create table items_info (item_id);
        create table role_exp (exp, level);
        insert into role_exp values (30, 2), (null, 1), (99, 2);
        create table equip_jinglian (star, rate);
        insert into equip_jinglian values (1, 1);
        create table item_type (item_type_max, item_type_min, rank, item_type_name, beizhu);
        insert into item_type values (8, 1, 0, '宝石', ''), (1, 5, 0, '武器', ''), (1, 2, 0, '衣服', '');
        create table fruit_s (type, lv, reward, name, description, pic);)"));

    EXPECT_EQ(role_expInstance()->size(), 2u);
    EXPECT_EQ(textAt(1, RoleExpColumn::Exp), "");
    EXPECT_EQ(numberAt(2, RoleExpColumn::Exp), 30u);
    EXPECT_EQ(equip_jinglianInstacne()->size(), 0u) << "the table lacks a column";
    // The table exists but has no rows, and group 0 is still found.
    EXPECT_TRUE(fruit_sMIInstance()->locateMI(0));

    std::string walk;
    dbMIndexDataset& types = *ItemTypeMIInstance();
    // The outer loop moves over groups and the inner one over the rows of the current group, so
    // `begin` has to be called anew for each group.
    for (bool group = types.beginMI(); group; group = types.nextMI()) {
        for (bool row = types.begin(); row; row = types.next()) {
            walk += std::to_string(types.firstKey()) + types.getFieldByIndexAsStr(ItemTypeColumn::ItemTypeMax) +
                    types.getFieldByIndexAsStr(ItemTypeColumn::ItemTypeName);
        }
    }
    // Groups come in order of item_type_max and rows in order of item_type_min, whatever the
    // insertion order. Each entry shows one number, the group's key, because the row itself reads
    // as empty in the ItemTypeMax column.
    EXPECT_EQ(walk, "1衣服1武器8宝石");
}

TEST_F(GameDatabase, MissingFileLeavesAnEmptyOneAndEmptyTables) {
    EXPECT_FALSE(Item_InfoInstacne()->begin());
    EXPECT_FALSE(ItemTypeMIInstance()->beginMI());
    EXPECT_EQ(getTotalCombat(kRole), 0);
    // `file_size` throws if there is no file, so this also proves that the reads above created
    // one.
    EXPECT_EQ(std::filesystem::file_size(databasePath()), 0u);
}

TEST_F(GameDatabase, ForeignFileIsRejectedWhole) {
    install(std::string(4096, 'x'));
    EXPECT_FALSE(Database{}.init());

    // An empty file counts as a new database, so the writer can create its table in it.
    install("");
    Database writer;
    ASSERT_TRUE(writer.createIfNeeded());
    ASSERT_TRUE(writer.executeCommand("create table role_exp (level, exp); insert into role_exp values (1, 5)"));
    // The row of role_exp is well formed, yet it is not taken from a file that has no items_info.
    EXPECT_EQ(role_expInstance()->size(), 0u);
}

TEST_F(GameDatabase, DamagedPagesCostRowsButDoNotCrash) {
    // The count uses its own `Database` and new datasets, so no rows are left over from an earlier
    // call. The result of `init` is ignored because a damaged file may be refused, which simply
    // leads to a lower count.
    const auto countRows = [](std::string_view bytes) {
        install(bytes);
        Database source;
        source.init();
        std::size_t rows = 0;
        for (const TableSchema& schema : storedTables()) {
            dbDataSet table;
            // The dataset needs its schema before it can be filled.
            table.setFieldNames(schema);
            source.provideDataset(&table);
            rows += table.size();
        }
        return rows;
    };
    const std::string whole = packagedDatabase();
    const std::size_t half = whole.size() / 2;
    const std::size_t allRows = countRows(whole);

    // The first file ends halfway; the second keeps its full size but has 0xff bytes in place of
    // its second half. Both must load fewer rows than the whole file.
    EXPECT_LT(countRows(whole.substr(0, half)), allRows);
    EXPECT_LT(countRows(whole.substr(0, half) + std::string(half, '\xff')), allRows);
}

using Cursor = DataTest;

TEST_F(Cursor, OnNoRecordReadsNothingAndWritesNothing) {
    using enum RoleExpColumn;
    dbDataSet& table = *role_expInstance();
    put<RoleExpColumn>(1, {{Exp, 10}});
    // This row holds just its level, so writing Exp later has to lengthen it.
    put<RoleExpColumn>(2);

    // A failed `locate` leaves the cursor on no record: the write of 99 is dropped, reads are
    // empty, and neither `next` nor `prior` finds a way back. `last` does.
    EXPECT_FALSE(table.locate(3));
    table.setFieldByIndexAsUInt(Exp, 99);
    EXPECT_EQ(table.getFieldByIndexAsStr(Level), "");
    EXPECT_FALSE(table.next());
    EXPECT_FALSE(table.prior());

    ASSERT_TRUE(table.last());
    table.setFieldByIndexAsUInt(Exp, 4294967295);
    // The column after Exp does not exist, so the 5 is dropped and reads as 0 below.
    table.setFieldByIndexAsUInt(Exp + 1, 5);
    // The largest unsigned value is stored as the text of the signed number with the same bits,
    // and reading it as unsigned restores it.
    EXPECT_EQ(table.getFieldByIndexAsStr(Exp), "-1") << "the short row is extended";
    EXPECT_EQ(table.getFieldByIndexAsUInt(Exp), 4294967295);
    EXPECT_EQ(table.getFieldByIndexAsUInt(Exp + 1), 0u);
    EXPECT_TRUE(table.prior());
    EXPECT_EQ(table.getFieldByIndexAsUInt(Exp), 10u);
    EXPECT_FALSE(table.prior());
}

TEST_F(Cursor, TheOnlyRecordIsReadFromAnywhereButNotWritten) {
    dbDataSet& table = *role_expInstance();
    put<RoleExpColumn>(1, {{RoleExpColumn::Exp, 10}});
    put<RoleExpColumn>(2);
    table.locate(2);
    // This deletes the record under the cursor and leaves one row in the table. Reads then fall
    // back to that row, but the write of 99 must not reach it.
    table.delRecordById(2);

    table.setFieldByIndexAsUInt(RoleExpColumn::Exp, 99);
    EXPECT_EQ(table.getFieldByIndexAsUInt(RoleExpColumn::Exp), 10u);
}

TEST_F(Cursor, MissingCatalogueIdsFindThePlaceholder) {
    put<ItemsInfoColumn>(9999999);

    // Ids without a row lead to the record 9999999, from 0 up to 99999; at 100000 the fallback
    // ends.
    EXPECT_TRUE(Item_InfoInstacne()->locate(0));
    EXPECT_EQ(numberAt(99999, ItemsInfoColumn::ItemId), 9999999u);
    EXPECT_FALSE(Item_InfoInstacne()->locate(100000));
}

TEST_F(Cursor, ViewKeepsToItsRecord) {
    put<RoleColumn>(1, {{RoleColumn::Level, 11}});
    put<RoleColumn>(2, {{RoleColumn::Level, 22}});
    CGamerRole view;

    EXPECT_FALSE(view.setID(0));
    EXPECT_FALSE(view.setID(3));
    // The same missing id is tried twice, since a failed call must not be remembered as the
    // current id and succeed the second time.
    EXPECT_FALSE(view.setID(3));
    ASSERT_TRUE(view.setID(1));
    // This moves the shared cursor away from the view's record. The view must return to record 1
    // for both the read and the write, giving 11 + 1 = 12 there and leaving 22 alone.
    role_uInstance()->locate(2);
    view.setDataParam(RoleColumn::Level, view.getLevel() + 1);
    EXPECT_EQ(numberAt(1, RoleColumn::Level), 12u);
    EXPECT_EQ(numberAt(2, RoleColumn::Level), 22u);

    BaseDataPack withoutTable;
    EXPECT_FALSE(withoutTable.setID(1));
    EXPECT_EQ(withoutTable.getStrParam(RoleColumn::Level), "");
}

using RecordImport = DataTest;

TEST_F(RecordImport, ReplacesTheWholeRow) {
    using enum TaskColumn;
    dbDataSet* tasks = taskInfoUInstance();

    // Here "n" is -1 and the fields are taken as far as the table has columns, so the final "6" is
    // dropped. The null becomes an empty text and the true becomes "true".
    ASSERT_TRUE(putJsonRecToDataset(R"({"n":"-1","7":["7","12",null,true,"5","6"]})", tasks));
    EXPECT_EQ(textAt(7, TaskStatus) + textAt(7, TaskCompleteCount) + textAt(7, TaskCount) + textAt(7, TaskCount + 1),
              "true5");

    // "n" is 2, so the third field is left out. TaskStatus and TaskCount end up empty, which shows
    // that nothing of the old row survives.
    ASSERT_TRUE(putJsonRecToDataset(R"({"7":["7","13","1"],"n":"2"})", tasks));
    EXPECT_EQ(tasks->size(), 1u);
    EXPECT_EQ(textAt(7, TaskId) + textAt(7, TaskStatus) + textAt(7, TaskCount), "13");
    // The id is the key that is not "n", and an empty array is enough.
    EXPECT_EQ(getIdFromJsonRec(R"({"100001":[],"n":"0"})"), 100001);
}

TEST_F(RecordImport, TwoKeyFormsAgree) {
    dbMIndexDataset* plots = fruit_pos_uMIInstance();

    ASSERT_TRUE(putJsonRecToMIDataset(R"({"7":["7","3","1"],"n":"3"})", plots));
    // The outer "n" is 1, so only plot 4 is taken and plot 5 is left out. Plot 3 from the first
    // call stays, because this form adds to the group instead of replacing it; hence 2 rows.
    ASSERT_TRUE(putJsonRecsToMIDataset(R"({"7":[{"4":["4","2"],"n":"2"},{"5":["5","2"],"n":"2"}],"n":"1"})", plots));

    EXPECT_EQ(numberAt(7, 3, FruitposColumn::State), 1u);
    EXPECT_EQ(numberAt(7, 4, FruitposColumn::State), 2u);
    EXPECT_EQ(rowsOf<FruitposColumn>(7).size(), 2u);
}

TEST_F(RecordImport, RejectsEveryOtherShape) {
    // These lack the basic shape: an object with one id that holds an array and an "n" written as
    // a string. The last is a deep nesting that is never closed.
    const std::string shapeless[] = {"",
                                     "502 Bad Gateway",
                                     "null",
                                     "[]",
                                     "{}",
                                     R"({"7":["7"]})",
                                     R"({"7":["7"],"n":1})",
                                     R"({"7":"7","n":"1"})",
                                     R"({"7":["7"],"1":"1"})",
                                     std::string(5000, '[')};
    // The shape is right here but a value is not: a bare number or an array as a field, or -1 as
    // the count of nested rows.
    const std::string badValues[] = {
        R"({"7":["7",1],"n":"2"})",
        R"({"7":["7",[]],"n":"2"})",
        R"({"7":[{"4":["4"],"n":"1"},{"5":[5],"n":"1"}],"n":"2"})",
        R"({"7":[{"4":["4"],"n":"1"}],"n":"-1"})",
    };
    const auto expectRejected = [](const std::string& text) {
        EXPECT_FALSE(putJsonRecToDataset(text, role_uInstance())) << text;
        EXPECT_FALSE(putJsonRecToMIDataset(text, mail_u_MiInstance())) << text;
        EXPECT_FALSE(putJsonRecsToMIDataset(text, mail_u_MiInstance())) << text;
    };

    for (const std::string& text : shapeless) {
        expectRejected(text);
        EXPECT_EQ(getIdFromJsonRec(text), -1) << text;
    }
    for (const std::string& text : badValues) expectRejected(text);
    EXPECT_EQ(role_uInstance()->size(), 0u);
    // The third bad text has a good row before the bad one. Not even its group may remain, so a
    // text is stored completely or not at all.
    EXPECT_FALSE(mail_u_MiInstance()->beginMI());
}

}  // namespace
