#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/core/GameData.h"
#include "server/core/Random.h"
#include "server/core/Records.h"

namespace server {

class Role;

/// All that one request can see and change: one transaction, which is undone unless it is committed.
class World {
public:
    /// What outlives the request.
    struct Surroundings {
        Database& database;
        const GameData& data;
        Random& random;
        Int now;
        std::string url;
    };

    /// Opens the file that holds the state, making it if need be.
    static Database openState(const std::filesystem::path& directory, bool syncToDisk);

    explicit World(Surroundings surroundings);
    ~World();
    void commit();

    Database& database() const { return m_surroundings.database; }
    const GameData& data() const { return m_surroundings.data; }
    Random& random() const { return m_surroundings.random; }
    /// The same throughout the request.
    Int now() const { return m_surroundings.now; }
    const std::string& url() const { return m_surroundings.url; }

    /// Greater than every earlier one and than every catalogue id, and small enough for the client's `int`.
    Int nextId();

    Role& role(Int id, Error ifMissing = Error::NoUser);
    Role* findRole(const std::string& account, Int server);
    std::vector<Role*> roles(Int server);
    bool isNameTaken(Int server, const std::string& name);
    /// A role that has nothing but its name; see `createRole` for one that can play.
    Role& addRole(const std::string& account, Int server, const std::string& name);

    /// The records that all roles of a game server share.
    Records& realm(Int server);

private:
    Surroundings m_surroundings;
    std::map<Int, std::unique_ptr<Role>> m_roles;
    std::map<Int, Records> m_realms;
};

}  // namespace server
