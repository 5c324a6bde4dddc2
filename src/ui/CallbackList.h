#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvik {

/// An ordered list of callbacks that is swapped whole on every change, so a call that is running finishes the
/// list it started with even when a callback subscribes, unsubscribes or replaces the list. Main thread only.
template <class... Args> class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    /// Names one subscription for Unsubscribe; 0 is never handed out.
    using Id = unsigned long long;

    /// Appends a callback after the ones already there.
    Id Subscribe(Callback callback) {
        auto next = std::make_shared<Entries>(Current());
        next->push_back({++_lastId, std::move(callback)});
        _entries = std::move(next);
        return _lastId;
    }
    /// Removes one subscription; an unknown id does nothing.
    void Unsubscribe(Id id) {
        auto next = std::make_shared<Entries>(Current());
        std::erase_if(*next, [id](const Entry& entry) { return entry.Key == id; });
        _entries = std::move(next);
    }
    /// Drops every subscription and keeps only this callback.
    Id Replace(Callback callback) {
        _entries.reset();
        return Subscribe(std::move(callback));
    }

    bool Empty() const { return !_entries || _entries->empty(); }
    size_t Size() const { return _entries ? _entries->size() : 0; }

    /// Runs every callback in subscription order, synchronously.
    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> running = _entries;
        if (!running) return;
        for (const Entry& entry : *running)
            if (entry.Call) entry.Call(args...);
    }

private:
    struct Entry {
        Id Key = 0;
        Callback Call;
    };
    using Entries = std::vector<Entry>;
    Entries Current() const { return _entries ? *_entries : Entries{}; }

    std::shared_ptr<const Entries> _entries;
    Id _lastId = 0;
};

} // namespace Tarvik
