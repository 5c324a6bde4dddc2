#pragma once
#include <cassert>
#include <memory>
#include <type_traits>

namespace Engine {

/// Shared liveness flag of one engine object; outlives the object for as long as a handle holds it.
struct Life {
    bool Alive = true;
};

/// A liveness-checked weak handle to an engine object (a scene object or a component).
/// An empty handle and a handle to a destroyed object both test as missing.
template <class T> class Ref {
public:
    using Type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Takes the object's liveness token; a null pointer gives an empty handle.
    Ref(T* object) : _object(object) {
        if (object) _life = object->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _life(other.LifeTokenRaw()), _object(other.RawPointer()) {}

    /// The object, or nullptr when the handle is empty or the object is gone.
    T* Get() const { return (_life && _life->Alive) ? _object : nullptr; }
    T* operator->() const {
        T* object = Get();
        assert(object && "Dereferenced a missing Ref; test it before use");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the handle was never set (as opposed to set to an object that is now gone).
    bool IsEmpty() const { return _object == nullptr; }
    void Reset() {
        _life.reset();
        _object = nullptr;
    }

    /// Compares the objects referred to; two missing handles compare equal.
    template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    /// The pointer as stored, alive or not: for remapping and bookkeeping only, never for access.
    T* RawPointer() const { return _object; }
    const std::shared_ptr<const Life>& LifeTokenRaw() const { return _life; }

private:
    std::shared_ptr<const Life> _life;
    T* _object = nullptr;
};

/// A handle made from a raw pointer, for call sites that want to be explicit.
template <class T> Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

/// A checked cast between handle types: empty when the object is missing or of another type.
template <class To, class From> Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

} // namespace Engine
