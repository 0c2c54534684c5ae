#pragma once

#include <initializer_list>

#include <gmock/gmock.h>

#include "client/Classes/AppDelegate.h"
#include "client/Classes/Common/Database/Tables.h"
#include "tests/support/Stage.h"

/// A column with its value, for `put`.
template <class Column>
struct Cell {
    Cell(Column where, std::integral auto number) : column{where}, text{std::to_string(number)} {}
    Cell(Column where, const char* value) : column{where}, text{value} {}

    Column column;
    std::string text;
};

/// Adds a row whose other columns are empty.
template <OneKeyColumn Column>
void put(unsigned id, std::initializer_list<Cell<Column>> cells = {}) {
    tableOf(Column{})->store(id, Record{{std::to_string(id)}});
    for (const auto& cell : cells) rowAt<Column>(id).set(cell.column, cell.text);
}

template <TwoKeyColumn Column>
void put(unsigned firstKey, unsigned secondKey, std::initializer_list<Cell<Column>> cells = {}) {
    tableOf(Column{})->group(firstKey).store(secondKey, Record{{std::to_string(secondKey)}});
    for (const auto& cell : cells) rowAt<Column>(firstKey, secondKey).set(cell.column, cell.text);
}

/// A signed-in player and no kel.db: the tables hold only what a test puts there, whatever the game's content is.
class DataTest : public testing::Test {
protected:
    static constexpr int kRole = 7;

    DataTest() { application.player()->setRoleID(std::to_string(kRole)); }

    Stage stage;
    AppDelegate application;
};
