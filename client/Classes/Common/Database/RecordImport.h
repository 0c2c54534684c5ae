#pragma once

// Stores the server's records in tables. A record is `{"7":["7","1"],"n":"2"}`: its id with its values, then how many
// of the values count. It replaces the whole row of that id. A text of any other shape gives false and changes nothing.

#include <string_view>

#include <json/forwards.h>

class dbDataSet;
class dbMIndexDataset;

/// -1 for a text that is not a record.
int getIdFromJsonRec(std::string_view text);

bool putJsonRecToDataset(std::string_view text, dbDataSet* table);
bool putJsonValueToDataset(const Json::Value& value, dbDataSet* table);

/// One record, named by the first key, whose values begin with both keys.
bool putJsonRecToMIDataset(std::string_view text, dbMIndexDataset* table);
bool putJsonValueToMIDataset(const Json::Value& value, dbMIndexDataset* table);

/// A list, named by the first key, of records whose values begin with the second.
bool putJsonRecsToMIDataset(std::string_view text, dbMIndexDataset* table);
