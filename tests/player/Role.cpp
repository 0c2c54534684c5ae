/*
 * Builds up a test role as a list of deferred steps. The job is stored at once, while the other
 * calls wrap a change to the server's role in a function and queue it through `with`. Nothing
 * touches a role until a step is run, and the queue keeps call order, so `emptyBag` belongs before
 * the items that should stay.
 */
#include "tests/player/Role.h"

Role& Role::job(int job) {
    m_job = job;
    return *this;
}

Role& Role::level(int level) {
    return with([=](server::Role& role) { setLevel(role, level); });
}

Role& Role::task(int id) {
    return with([=](server::Role& role) { role.record(server::kTaskTable).set("task_id", id); });
}

Role& Role::vip(int level) {
    return with([=](server::Role& role) { setVipLevel(role, level); });
}

Role& Role::money(server::Money kind, int amount) {
    return with([=](server::Role& role) { setMoney(role, kind, amount); });
}

Role& Role::emptyBag() {
    return with([](server::Role& role) {
        for (const server::Item& cell : bagCells(role)) takeItem(role, cell.id, cell.count);
    });
}

Role& Role::item(int id, int count) {
    return with([=](server::Role& role) {
        // Equipment is added one instance at a time, so a count of 3 makes three separate pieces;
        // other items go in with a single call that carries the count.
        if (!isEquipment(itemInfo(role, id))) return giveItem(role, id, count);
        for (int piece = 0; piece < count; ++piece) addEquipment(role, id);
    });
}

Role& Role::wearing(int itemId) {
    // Wearing goes by the key of the piece just added, not by the catalogue id.
    return with([=](server::Role& role) { wear(role, addEquipment(role, itemId).key()); });
}

Role& Role::partner(int kind) {
    return with([=](server::Role& role) { addPartner(role, kind); });
}

Role& Role::beast(int kind) {
    return with([=](server::Role& role) { addBeast(role, kind); });
}

Role& Role::with(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}
