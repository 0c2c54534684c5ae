#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// Tells whether the object that it was taken from still exists.
using Lifetime = std::weak_ptr<const void>;

/// Base of everything that is shared on the main thread. It is made by `make` and lives as long as a `Ref` holds it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Lifetime lifetime() const {
        if (!m_alive) m_alive = std::make_shared<char>();
        return m_alive;
    }
    /// Whether more than one `Ref` holds the object.
    bool isShared() const { return m_holders > 1; }

private:
    template <class T>
    friend class Ref;

    void hold() const { ++m_holders; }
    void drop() const;

    // The first holder is `make`, so a constructor may hand out references to its own object.
    mutable int m_holders = 1;
    mutable std::shared_ptr<const void> m_alive;
};

/// A counted reference to an `Object`, or null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object{object} {
        if (m_object) base().hold();
    }
    Ref(const Ref& other) : Ref{other.m_object} {}
    Ref(Ref&& other) noexcept : m_object{std::exchange(other.m_object, nullptr)} {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref{other.get()} {}
    ~Ref() {
        if (m_object) base().drop();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return m_object == object; }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref first;
        first.m_object = new T(std::forward<Args>(args)...);
        return first;
    }

private:
    const Object& base() const { return *m_object; }

    T* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::make(std::forward<Args>(args)...);
}

/// A text as an object: the payload of replies and of most notifications.
class String : public Object {
public:
    explicit String(std::string text = {}) : m_text{std::move(text)} {}

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace engine
