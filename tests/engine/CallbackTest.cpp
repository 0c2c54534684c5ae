/*
 * Tests that a Callback bound to an object stops acting once that object is gone, whether it wraps
 * a member function with or without the argument, or a lambda.
 */
#include <gtest/gtest.h>

#include "engine/core/Callback.h"

namespace engine {
namespace {

struct Counter : Object {
    explicit Counter(int& total) : total{total} {}
    void add(int amount) { total += amount; }
    void addOne() { ++total; }

    int& total;
};

TEST(Callback, DiesWithItsOwner) {
    int total = 0;
    auto counter = make<Counter>(total);
    const Callback<int> callbacks[] = {
        {counter.get(), &Counter::add}, {counter.get(), &Counter::addOne}, {counter.get(), [&] { total += 100; }}};

    // This round adds 10, 1 and 100; the round after the owner's release must add nothing, leaving
    // 111.
    for (const auto& callback : callbacks) callback(10);
    counter = nullptr;
    for (const auto& callback : callbacks) callback(10);

    EXPECT_EQ(total, 111);
}

}  // namespace
}  // namespace engine
