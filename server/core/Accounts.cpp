/*
 * Keeps sign-in secrets and logins in two database tables. `issue` hands out a random secret and
 * stores its hash, and `holderOf` turns a secret shown later back into an account and its server.
 * `enterServer` points a sid to another server and notes the login, which `loginHistory` reads
 * back.
 */
#include "server/core/Accounts.h"

#include <array>
#include <span>
#include <stdexcept>

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 16;
// More than one, so that a second window on the same account does not sign the first one out.
constexpr Int kSecretsKept = 8;

std::string hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 175 gives "af".
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

// Hashes the hex text that the client holds, not the bytes behind it. Storing and looking up must
// both use this form, or no secret would be found again.
std::string hashOf(const std::string& secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return hex(digest);
}

}  // namespace

std::string issue(Secret kind, const Account& account) {
    std::array<unsigned char, kSecretBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error{"no random bytes for a secret"};
    const std::string secret = hex(bytes);

    Database& database = account.world.database();
    database.run("INSERT INTO secret (hash, kind, account, server) VALUES (?, ?, ?, ?)",
                 {hashOf(secret), static_cast<Int>(kind), account.name, account.server});
    // Runs after the insert, so the new secret counts: the ninth sid removes the oldest of the
    // nine. Tokens are counted apart from sids. `LIMIT -1` means no limit, and is there because
    // SQLite takes an `OFFSET` only after a `LIMIT`.
    database.run(
        "DELETE FROM secret WHERE rowid IN"
        " (SELECT rowid FROM secret WHERE kind = ? AND account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {static_cast<Int>(kind), account.name, kSecretsKept});
    return secret;
}

Account holderOf(World& world, Secret kind, const std::string& secret) {
    // The kind is part of the search, so a token does not pass for a sid.
    const auto rows = world.database().run("SELECT account, server FROM secret WHERE hash = ? AND kind = ?",
                                           {hashOf(secret), static_cast<Int>(kind)});
    require(!rows.empty(), kind == Secret::Sid ? Error::IllegalUser : Error::SessionLost);
    return {world, rows.front().text("account"), rows.front()["server"]};
}

void enterServer(const Account& account, const std::string& sid) {
    Database& database = account.world.database();
    database.run("UPDATE secret SET server = ? WHERE hash = ?", {account.server, hashOf(sid)});
    // `REPLACE` deletes a row that it conflicts with and inserts a new one, which moves the login
    // to the end of the rowid order. `loginHistory` sorts by that order; an `UPDATE` would leave
    // the row in its old place.
    database.run("REPLACE INTO login (account, server, time) VALUES (?, ?, ?)",
                 {account.name, account.server, account.world.now()});
}

std::vector<Int> loginHistory(const Account& account) {
    std::vector<Int> history;
    const auto logins = account.world.database().run(
        "SELECT server, time FROM login WHERE account = ? ORDER BY rowid DESC", {account.name});
    for (const Row& login : logins) history.insert(history.end(), {login["server"], login["time"]});
    return history;
}

}  // namespace server
