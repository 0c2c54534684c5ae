#pragma once

#include "server/core/Tables.h"
#include "server/core/World.h"

namespace server {

/// A player's role, as handlers and tests get it: its records, and the world around it. The rules that act on it are
/// the functions of server/rules/. It belongs to the `World` of one request.
class Role : public Records {
public:
    /// Table name, then key (the second one of a table with two), then the columns.
    using Snapshot = std::map<std::string, std::map<Int, std::vector<std::string>>>;

    Role(World& world, Int id, Int server) : Records{world, id}, m_server{server} {}

    const GameData& data() const { return world().data(); }
    Random& random() const { return world().random(); }
    Int now() const { return world().now(); }
    Int server() const { return m_server; }
    /// The records that the role shares with the others on its game server.
    Records& realm() const { return world().realm(m_server); }

    Record& info() { return record(kRoleTable); }
    Int level() { return info()["level"]; }
    Int job() { return info()["job_id"]; }
    const std::string& name() { return info().text("role_name"); }

    /// Every record of which the client may hold a copy, as the client would hold it.
    Snapshot snapshot();

private:
    Int m_server;
};

}  // namespace server
