#pragma once

#include <set>
#include <string>

namespace server {
class Role;
}

/// Fails the test for each cell of the bag and each column of a record that the client holds otherwise than the
/// server. `mayDiffer` names the exceptions: "table.column", "table" or "bag".
void expectClientAgreesWith(server::Role& role, const std::set<std::string>& mayDiffer);

/// Empties those tables and the bag, as the end of the process would.
void forgetMirroredRecords();
