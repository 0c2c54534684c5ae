# Reads the declaration of the game's tables and writes, into TABLE_OUTPUT, all that follows from it: TableColumns.h
# (column enums and accessors), TableColumns.cpp (column names and accessors) and schema.sql (the tables of kel.db).
# This happens while configuring, so the header is there before any compiler or editor looks for it.
set(TABLE_DECLARATION ${PROJECT_SOURCE_DIR}/client/Classes/Common/Database/Tables.cmake)
set(TABLE_OUTPUT ${PROJECT_BINARY_DIR}/generated)

# "req_lv" gives "ReqLv", and "1day_utc" gives "Day1Utc".
function(upper_camel variable name)
    string(TOLOWER ${name} name)
    string(REGEX REPLACE "^([0-9]+)([a-z]+)" "\\2\\1" name ${name})
    string(REPLACE "_" ";" words ${name})
    set(result)
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 first)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${first} first)
        string(APPEND result ${first}${rest})
    endforeach()
    set(${variable} ${result} PARENT_SCOPE)
endfunction()

function(emit part text)
    set_property(GLOBAL APPEND_STRING PROPERTY table_${part} "${text}")
endfunction()

function(declare_table source name)
    set(sql_KEY "INTEGER NOT NULL")
    set(sql_NUMBER "INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0")
    set(sql_TEXT "TEXT NOT NULL ON CONFLICT REPLACE DEFAULT ''")
    foreach(word IN LISTS ARGN)
        if(word STREQUAL "PRELOADED")
            set(source Database)
        elseif(word MATCHES "^(ACCESSOR|KEY|NUMBER|TEXT)$")
            set(section ${word})
        elseif(section STREQUAL "ACCESSOR")
            list(APPEND accessors ${word})
        else()
            upper_camel(enumerator ${word})
            string(APPEND enumerators "    ${enumerator},\n")
            string(APPEND names "\"${word}\", ")
            string(APPEND definitions "    ${word} ${sql_${section}},\n")
            if(section STREQUAL "KEY")
                list(APPEND keys ${word})
            endif()
        endif()
    endforeach()

    string(REGEX REPLACE "_u(_|$)" "\\1" stem ${name})
    string(REGEX REPLACE "_s$" "_info" stem ${stem})
    upper_camel(stem ${stem})
    list(LENGTH keys key_count)
    list(JOIN keys ", " keys)
    set(type dbDataSet)
    if(key_count EQUAL 2)
        set(type dbMIndexDataset)
    endif()

    emit(header "\n/// The columns of `${name}`.\nenum class ${stem}Column {\n${enumerators}};\n")
    emit(source "\nconstexpr const char* k${stem}Columns[] = {${names}};\n")
    emit(source "constexpr TableSchema k${stem}Table{\"${name}\", k${stem}Columns, ${key_count}};\n")
    foreach(accessor IN LISTS accessors)
        emit(header "${type}* ${accessor}();\n")
        emit(source "${type}* ${accessor}() {\n    static OpenTable<${type}> open{k${stem}Table, ")
        emit(source "TableSource::${source}};\n    return &open.table;\n}\n")
    endforeach()
    list(GET accessors 0 accessor)
    emit(header "${type}* tableOf(${stem}Column);\n")
    emit(source "${type}* tableOf(${stem}Column) { return ${accessor}(); }\n")

    if(source STREQUAL "Database")
        emit(stored "    k${stem}Table,\n")
        emit(schema "CREATE TABLE ${name} (\n${definitions}    PRIMARY KEY (${keys})\n) STRICT, WITHOUT ROWID;\n")
    endif()
endfunction()

function(static_table)
    declare_table(Database ${ARGN})
endfunction()

function(player_table)
    declare_table(Server ${ARGN})
endfunction()

function(write_table_catalogue)
    include(${TABLE_DECLARATION})
    foreach(part header source stored schema)
        get_property(${part} GLOBAL PROPERTY table_${part})
    endforeach()

    # Unlike file(WRITE), this leaves a file alone whose text has not changed.
    file(CONFIGURE OUTPUT ${TABLE_OUTPUT}/schema.sql CONTENT "${schema}")
    file(CONFIGURE OUTPUT ${TABLE_OUTPUT}/TableColumns.h CONTENT [[
// Made from Tables.cmake.
#pragma once

class dbDataSet;
class dbMIndexDataset;
${header}]])
    file(CONFIGURE OUTPUT ${TABLE_OUTPUT}/TableColumns.cpp CONTENT [[
// Made from Tables.cmake.
#include "client/Classes/Common/Database/OpenTable.h"
#include "client/Classes/Common/Database/Tables.h"
${source}
constexpr TableSchema kStoredTables[] = {
${stored}};
std::span<const TableSchema> storedTables() { return kStoredTables; }
]])
endfunction()

write_table_catalogue()
