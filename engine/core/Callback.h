#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Names a member function, so that the same callback is recognised when it is scheduled twice or unscheduled.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodId(Method method) {
        static_assert(sizeof method <= sizeof m_bytes);
        std::memcpy(m_bytes.data(), &method, sizeof method);
    }

    explicit operator bool() const { return *this != MethodId{}; }
    bool operator==(const MethodId&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> m_bytes{};
};

/// What every event of the engine calls: `{this, &Screen::method}`, `{this, lambda}` or a bare lambda.
///
/// The function may take all of the arguments or none. A callback with an owner is skipped once that owner is gone,
/// and an empty one does nothing, so callers need no checks.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> &&
             (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)) Callback(Function function)
        : m_function{adapt(std::move(function))} {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner{owner}, m_lifetime{owner->lifetime()} {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_method = function;
            m_function = adapt(std::bind_front(function, owner));
        } else {
            m_function = adapt(std::move(function));
        }
    }

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return m_function && !(m_owner && m_lifetime.expired()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, since a handler may replace the very callback that is running.
        const auto function = m_function;
        function(args...);
    }

    /// Null for a bare lambda. Only for comparing: the owner may be gone.
    const Object* owner() const { return m_owner; }
    /// Empty unless the callback was made from a member function.
    MethodId method() const { return m_method; }

private:
    template <class Function>
    static std::function<void(Args...)> adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::function<void(Args...)> m_function;
    const Object* m_owner = nullptr;
    Lifetime m_lifetime;
    MethodId m_method;
};

}  // namespace engine
