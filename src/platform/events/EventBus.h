#pragma once
#include "platform/base/Object.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Scene.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The argument a named event carries; every handler of one name takes the same kind.
enum class EventArgument { None, Bool, Vector2 };

const char* ToString(EventArgument argument);

/// The scene's named-event bus. Handlers run at once on the raising thread, in registration order.
///
/// A handler is identified by its owner and its operation: a member function of the owner, or a text key given
/// with a callable. Registering a handler equal to one already registered under the name does nothing; unregistering
/// one that is not registered does nothing. A handler whose owner has been destroyed is never called: a raise skips
/// and drops it. During a raise a handler may unregister itself or any other (one removed before its turn is not
/// called); handlers registered during a raise of their own name are first called by the next raise. Raises nest.
/// Main thread only.
class EventBus : public SceneService {
public:
    explicit EventBus(Scene& scene);
    ~EventBus() override;

    /// The bus of the current scene (made on first use); asserts that a scene is current.
    static EventBus& Current();

    /// Registers owner->method under name. The owner's liveness is checked before every call.
    template <class T, class M> void Register(std::string_view name, T* owner, void (M::*method)()) {
        RegisterMethod<EventArgument::None, M>(name, owner, method);
    }
    template <class T, class M> void Register(std::string_view name, T* owner, void (M::*method)(bool)) {
        RegisterMethod<EventArgument::Bool, M>(name, owner, method);
    }
    template <class T, class M> void Register(std::string_view name, T* owner, void (M::*method)(Vector2)) {
        RegisterMethod<EventArgument::Vector2, M>(name, owner, method);
    }
    /// Removes the registration of owner->method under name (a freshly taken member pointer matches).
    template <class T, class M, class... A> void Unregister(std::string_view name, T* owner, void (M::*method)(A...)) {
        static_assert(std::is_base_of_v<M, T>, "the method must belong to the owner's class");
        Remove(name, MethodKey(static_cast<const Object*>(owner), static_cast<void (T::*)(A...)>(method)));
    }

    /// Registers a callable taking nothing, a bool or a Vector2, known by (owner, key). A null owner never dies.
    template <class F> void Register(std::string_view name, const Object* owner, std::string key, F&& callable) {
        Handler handler;
        handler.Owner = owner;
        if (owner) handler.OwnerLife = owner->LifeToken();
        handler.Id = TextKey(owner, std::move(key));
        handler.Invoke = &InvokeCallable;
        if constexpr (std::is_invocable_v<F&>) {
            handler.Kind = EventArgument::None;
            handler.Callable = [fn = std::forward<F>(callable)](const Payload&) mutable { fn(); };
        } else if constexpr (std::is_invocable_v<F&, bool> && !std::is_invocable_v<F&, Vector2>) {
            handler.Kind = EventArgument::Bool;
            handler.Callable = [fn = std::forward<F>(callable)](const Payload& payload) mutable { fn(payload.Flag); };
        } else {
            static_assert(std::is_invocable_v<F&, Vector2>, "a handler takes nothing, a bool or a Vector2");
            handler.Kind = EventArgument::Vector2;
            handler.Callable = [fn = std::forward<F>(callable)](const Payload& payload) mutable { fn(payload.Point); };
        }
        Add(name, std::move(handler));
    }
    /// Removes the callable registered under name with this owner and key.
    void Unregister(std::string_view name, const Object* owner, std::string_view key);

    /// Calls every handler of name; a name registered with an argument logs an error and calls nothing.
    void Raise(std::string_view name);
    void Raise(std::string_view name, bool value);
    void Raise(std::string_view name, Vector2 value);

    /// Handlers under name that are still registered (dead owners count until a raise drops them).
    size_t HandlerCount(std::string_view name) const;
    /// Whether any handler of name, live or not, has this owner and member function.
    template <class T, class M, class... A>
    bool IsRegistered(std::string_view name, T* owner, void (M::*method)(A...)) const {
        return Contains(name, MethodKey(static_cast<const Object*>(owner), static_cast<void (T::*)(A...)>(method)));
    }

private:
    struct Payload {
        bool Flag = false;
        Vector2 Point;
    };
    /// Which operation a handler is: the member pointer's bytes and type, or a text key.
    struct Key {
        const Object* Owner = nullptr;
        std::type_index Type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> Method{};
        std::string Text;
        bool operator==(const Key& other) const {
            return Owner == other.Owner && Type == other.Type && Method == other.Method && Text == other.Text;
        }
    };
    struct Handler {
        const Object* Owner = nullptr;
        std::shared_ptr<const Life> OwnerLife;
        Key Id;
        EventArgument Kind = EventArgument::None;
        void (*Invoke)(const Handler&, const Payload&) = nullptr;
        void* Target = nullptr;
        std::function<void(const Payload&)> Callable;
        bool Removed = false;
        bool Alive() const { return !Owner || OwnerLife->Alive; }
    };
    struct HandlerList {
        EventArgument Kind = EventArgument::None;
        bool KindSet = false;
        int Raising = 0;
        bool NeedsCompaction = false;
        // Entries are boxed so a registration made during a raise cannot move the handler being called.
        std::vector<std::unique_ptr<Handler>> Handlers;
    };
    template <class T, class Method> struct OwnMethod;
    template <class T, class M, class... A> struct OwnMethod<T, void (M::*)(A...)> { using Type = void (T::*)(A...); };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    /// The member pointer is taken as one of the owner's class, so an override named through the base class or
    /// the derived class gives the same key, while methods of different bases keep different adjustments.
    template <class T, class... A> static Key MethodKey(const Object* owner, void (T::*method)(A...)) {
        using Method = void (T::*)(A...);
        static_assert(sizeof(Method) <= sizeof(Key::Method), "member pointer larger than expected");
        Key key;
        key.Owner = owner;
        key.Type = typeid(void (*)(A...));
        std::memcpy(key.Method.data(), &method, sizeof(Method));
        return key;
    }
    static Key TextKey(const Object* owner, std::string text) {
        Key key;
        key.Owner = owner;
        key.Type = typeid(std::string);
        key.Text = std::move(text);
        return key;
    }

    template <EventArgument K, class M, class T, class Method>
    void RegisterMethod(std::string_view name, T* owner, Method method) {
        static_assert(std::is_base_of_v<Object, T>, "the owner of a handler is an engine object");
        static_assert(std::is_base_of_v<M, T>, "the method must belong to the owner's class");
        Handler handler;
        handler.Owner = owner;
        if (owner) handler.OwnerLife = owner->LifeToken();
        const auto ownMethod = static_cast<typename OwnMethod<T, Method>::Type>(method);
        handler.Id = MethodKey(static_cast<const Object*>(owner), ownMethod);
        handler.Kind = K;
        handler.Target = owner;
        handler.Invoke = &InvokeMethod<K, T, typename OwnMethod<T, Method>::Type>;
        Add(name, std::move(handler));
    }
    template <EventArgument K, class M, class Method>
    static void InvokeMethod(const Handler& handler, const Payload& payload) {
        Method method;
        std::memcpy(&method, handler.Id.Method.data(), sizeof(Method));
        M* target = static_cast<M*>(handler.Target);
        if constexpr (K == EventArgument::None)
            (target->*method)();
        else if constexpr (K == EventArgument::Bool)
            (target->*method)(payload.Flag);
        else
            (target->*method)(payload.Point);
    }
    static void InvokeCallable(const Handler& handler, const Payload& payload);

    void Add(std::string_view name, Handler handler);
    void Remove(std::string_view name, const Key& key);
    bool Contains(std::string_view name, const Key& key) const;
    HandlerList* FindList(std::string_view name);
    static void ReportWrongArgument(std::string_view name, EventArgument raised, EventArgument expected);
    /// Logs the exception being handled.
    static void ReportFailure(std::string_view name);
    void Dispatch(std::string_view name, EventArgument kind, const Payload& payload);
    static void Compact(HandlerList& list);

    std::unordered_map<std::string, HandlerList, NameHash, std::equal_to<>> _lists;
    std::string _lastName;
    HandlerList* _lastList = nullptr;
};

} // namespace Engine
