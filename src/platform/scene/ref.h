#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

#include "platform/core/wiring.h"

namespace platform {

/// The base of all that a Ref can point at. The scene lends each a generation counter, which outlives it and is
/// counted up when it goes.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent() = default;
    ~Referent() = default;

private:
    template <class>
    friend class Ref;
    friend class Scene;

    std::uint32_t* generation_ = nullptr;
};

[[noreturn]] void throwEmptyRef(const std::type_info& type, bool wasSet);

/// A handle to an object or a component that reads as empty once that is destroyed. Using an empty one is a fault.
template <class T>
class Ref {
public:
    Ref() { RollCall::answer(*this); }
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Referent*>(target)->generation_;
        born_ = *generation_;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T>) && std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.pointer())) {}

    /// Null when unset or destroyed.
    T* pointer() const { return generation_ && *generation_ == born_ ? target_ : nullptr; }
    explicit operator bool() const { return pointer() != nullptr; }
    bool wasSet() const { return target_ != nullptr; }

    T& operator*() const {
        if (T* target = pointer()) return *target;
        throwEmptyRef(typeid(Ref), wasSet());
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return pointer() == other.pointer(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t born_ = 0;
};

/// A reference that the scene may leave unset, or that a script fills for itself.
template <class T>
using OptionalRef = MayBeUnset<Ref<T>>;

}  // namespace platform
