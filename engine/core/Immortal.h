#pragma once

namespace engine {

/// Holds a process-wide object that is never destroyed, so that the destructors of other statics can still use it.
template <class T>
union Immortal {
    Immortal() : value{} {}
    ~Immortal() {}

    T value;
};

}  // namespace engine
