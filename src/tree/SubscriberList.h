#pragma once
#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace HierarchicalData::Implementations {

/// The subscribers of one notification, in subscription order. Subscribing and unsubscribing
/// swap in a new list atomically, so they may come from any thread; a notification works on the
/// list as it was when it began.
template <class Handler> class SubscriberList {
public:
    using List = std::vector<Handler>;

    SubscriberList() : handlers(std::make_shared<const List>()) {}
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    void Subscribe(const Handler& handler) {
        std::shared_ptr<const List> current = handlers.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            next->push_back(handler);
            if (handlers.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    /// Removes the latest subscription equal to handler; does nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        std::shared_ptr<const List> current = handlers.load();
        for (;;) {
            auto latest = std::find(current->rbegin(), current->rend(), handler);
            if (latest == current->rend()) return;
            auto next = std::make_shared<List>(*current);
            next->erase(next->begin() + (std::distance(latest, current->rend()) - 1));
            if (handlers.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    /// The list as it is now; later changes do not show in it.
    std::shared_ptr<const List> Snapshot() const { return handlers.load(); }

    /// Calls every subscriber of the list as it is now, in subscription order.
    template <class... Args> void Raise(const Args&... args) const {
        const std::shared_ptr<const List> snapshot = handlers.load();
        for (const Handler& handler : *snapshot)
            handler(args...);
    }

private:
    std::atomic<std::shared_ptr<const List>> handlers;
};

} // namespace HierarchicalData::Implementations
