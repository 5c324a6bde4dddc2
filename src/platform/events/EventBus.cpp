#include "platform/events/EventBus.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace Engine {

const char* ToString(EventArgument argument) {
    switch (argument) {
    case EventArgument::None:
        return "no argument";
    case EventArgument::Bool:
        return "bool";
    case EventArgument::Vector2:
        return "Vector2";
    }
    return "?";
}

EventBus::EventBus(Scene&) {}
EventBus::~EventBus() = default;

EventBus& EventBus::Current() {
    Scene* scene = Scene::Current();
    assert(scene && "EventBus::Current needs a current scene");
    return scene->Service<EventBus>();
}

void EventBus::InvokeCallable(const Handler& handler, const Payload& payload) {
    handler.Callable(payload);
}

void EventBus::Add(std::string_view name, Handler handler) {
    auto found = _lists.find(name);
    if (found == _lists.end()) found = _lists.emplace(std::string(name), HandlerList{}).first;
    HandlerList& list = found->second;
    // A name keeps the argument kind of its first registration, so a raise can check its argument once.
    if (list.KindSet && list.Kind != handler.Kind) {
        Log::Error("Event '" + std::string(name) + "' carries " + ToString(list.Kind) + "; a handler taking " +
                   ToString(handler.Kind) + " was not registered");
        return;
    }
    list.Kind = handler.Kind;
    list.KindSet = true;
    for (const auto& existing : list.Handlers)
        if (!existing->Removed && existing->Id == handler.Id) return;
    list.Handlers.push_back(std::make_unique<Handler>(std::move(handler)));
}

void EventBus::Unregister(std::string_view name, const Object* owner, std::string_view key) {
    Remove(name, TextKey(owner, std::string(key)));
}

void EventBus::Remove(std::string_view name, const Key& key) {
    auto found = _lists.find(name);
    if (found == _lists.end()) return;
    HandlerList& list = found->second;
    for (auto it = list.Handlers.begin(); it != list.Handlers.end(); ++it) {
        Handler& handler = **it;
        if (handler.Removed || !(handler.Id == key)) continue;
        // While the list is being walked, erasing would shift the entries under the raise; it is marked instead
        // and swept when the outermost raise of this name ends.
        if (list.Raising > 0) {
            handler.Removed = true;
            list.NeedsCompaction = true;
        } else {
            list.Handlers.erase(it);
        }
        return;
    }
}

bool EventBus::Contains(std::string_view name, const Key& key) const {
    auto found = _lists.find(name);
    if (found == _lists.end()) return false;
    return std::any_of(found->second.Handlers.begin(), found->second.Handlers.end(),
                       [&](const auto& handler) { return !handler->Removed && handler->Id == key; });
}

size_t EventBus::HandlerCount(std::string_view name) const {
    auto found = _lists.find(name);
    if (found == _lists.end()) return 0;
    return static_cast<size_t>(std::count_if(found->second.Handlers.begin(), found->second.Handlers.end(),
                                             [](const auto& handler) { return !handler->Removed; }));
}

void EventBus::Raise(std::string_view name) {
    Dispatch(name, EventArgument::None, Payload{});
}

void EventBus::Raise(std::string_view name, bool value) {
    Payload payload;
    payload.Flag = value;
    Dispatch(name, EventArgument::Bool, payload);
}

void EventBus::Raise(std::string_view name, Vector2 value) {
    Payload payload;
    payload.Point = value;
    Dispatch(name, EventArgument::Vector2, payload);
}

inline EventBus::HandlerList* EventBus::FindList(std::string_view name) {
    // The same name is usually raised again and again; comparing it with the last one is cheaper than hashing.
    // Lists are never erased and the map is node based, so the remembered pointer stays valid.
    if (_lastList && name == _lastName) return _lastList;
    auto found = _lists.find(name);
    if (found == _lists.end()) return nullptr;
    _lastName.assign(name);
    _lastList = &found->second;
    return _lastList;
}

// The reports are kept out of line so the raise itself stays small; they run only when something is wrong.
[[gnu::noinline, gnu::cold]] void EventBus::ReportWrongArgument(std::string_view name, EventArgument raised,
                                                                EventArgument expected) {
    Log::Error("Event '" + std::string(name) + "' raised with " + ToString(raised) + " but its handlers take " +
               ToString(expected) + "; nothing was called");
}

[[gnu::noinline, gnu::cold]] void EventBus::ReportFailure(std::string_view name) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A handler of event '" + std::string(name) + "' failed: " + error.what());
    } catch (...) {
        Log::Error("A handler of event '" + std::string(name) + "' failed with an unknown exception");
    }
}

void EventBus::Dispatch(std::string_view name, EventArgument kind, const Payload& payload) {
    HandlerList* found = FindList(name);
    if (!found) return;
    HandlerList& list = *found;
    if (list.Kind != kind) {
        ReportWrongArgument(name, kind, list.Kind);
        return;
    }
    ++list.Raising;
    // Only the handlers present when the raise began take part; later ones wait for the next raise.
    const size_t count = list.Handlers.size();
    for (size_t i = 0; i < count; ++i) {
        Handler& handler = *list.Handlers[i];
        if (handler.Removed) continue;
        if (!handler.Alive()) {
            handler.Removed = true;
            list.NeedsCompaction = true;
            continue;
        }
        try {
            handler.Invoke(handler, payload);
        } catch (...) {
            ReportFailure(name);
        }
    }
    if (--list.Raising == 0 && list.NeedsCompaction) Compact(list);
}

void EventBus::Compact(HandlerList& list) {
    std::erase_if(list.Handlers, [](const auto& handler) { return handler->Removed; });
    list.NeedsCompaction = false;
}

} // namespace Engine
