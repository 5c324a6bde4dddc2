#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace HierarchicalData::Abstractions {

class INode;
class IStructuralNode;

/// One subscription to a notification of a structural node.
///
/// A subscription has an identity apart from its callback: the subscriber object (any address, or
/// null for a free function) and a handler id that the subscriber chooses to tell its handlers
/// apart. Two subscriptions are equal when both the subscriber and the handler id are equal; the
/// callbacks are never compared. Unsubscribing goes by this equality, so a subscriber unsubscribes
/// with a handler built from the same subscriber and id, whatever callback it carries.
template <class Tag> class NodeEventHandler {
public:
    /// Receives the announcing node, the direct parent of the node that entered or left, and
    /// that node.
    using Callback = std::function<void(const IStructuralNode& sender, const std::shared_ptr<IStructuralNode>& node,
                                        const std::shared_ptr<INode>& subject)>;

    /// The subscriber is only an identity: it is never dereferenced and not kept alive.
    NodeEventHandler(const void* subscriberObject, std::uint64_t id, Callback onAnnouncement)
        : subscriber(subscriberObject), handlerId(id), callback(std::move(onAnnouncement)) {}

    /// The subscriber object this subscription was made for (null for none).
    const void* Subscriber() const { return subscriber; }
    /// Tells apart the handlers of one subscriber.
    std::uint64_t HandlerId() const { return handlerId; }

    /// Runs the callback; a subscription without a callback does nothing.
    void operator()(const IStructuralNode& sender, const std::shared_ptr<IStructuralNode>& node,
                    const std::shared_ptr<INode>& subject) const {
        if (callback) callback(sender, node, subject);
    }

    /// Equal when subscriber and handler id are equal; the callbacks are not compared.
    friend bool operator==(const NodeEventHandler& left, const NodeEventHandler& right) {
        return left.subscriber == right.subscriber && left.handlerId == right.handlerId;
    }

private:
    const void* subscriber;
    std::uint64_t handlerId;
    Callback callback;
};

/// Tag that makes the entry handler a type of its own.
struct ChildNodeAddedTag {};
/// Tag that makes the departure handler a type of its own.
struct ChildNodeRemovedTag {};

/// Hears each node that enters a subtree: (sender, direct parent of the node, the node that entered).
using ChildNodeAddedEventHandler = NodeEventHandler<ChildNodeAddedTag>;
/// Hears each node that leaves a subtree: (sender, direct parent of the node, the node that left).
using ChildNodeRemovedEventHandler = NodeEventHandler<ChildNodeRemovedTag>;

} // namespace HierarchicalData::Abstractions
