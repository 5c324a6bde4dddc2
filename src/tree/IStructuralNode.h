#pragma once
#include "tree/INode.h"
#include "tree/NodeCatalog.h"
#include "tree/NodeEventHandlers.h"

#include <memory>
#include <vector>

namespace HierarchicalData::Abstractions {

/// A node that holds children and keeps a catalogue of all its descendants by Id.
class IStructuralNode : public virtual INode {
public:
    /// Subscribers are called in the order in which they subscribed. Safe from any thread.
    virtual void SubscribeChildNodeAdded(ChildNodeAddedEventHandler handler) = 0;
    /// Removes the latest equal subscription (same subscriber and handler id); none is no error.
    virtual void UnsubscribeChildNodeAdded(const ChildNodeAddedEventHandler& handler) = 0;
    /// Subscribers are called in the order in which they subscribed. Safe from any thread.
    virtual void SubscribeChildNodeRemoved(ChildNodeRemovedEventHandler handler) = 0;
    /// Removes the latest equal subscription (same subscriber and handler id); none is no error.
    virtual void UnsubscribeChildNodeRemoved(const ChildNodeRemovedEventHandler& handler) = 0;

    /// The direct children in the order in which they joined; a live view, not a copy.
    virtual const std::vector<std::shared_ptr<INode>>& Children() const = 0;

    /// Structural, for an implementation that gives no answer of its own.
    NodeType Type() const override { return NodeType::Structural; }

    /// Attaches child (taking it from its former parent). Returns false when nothing changed:
    /// null, a direct child of the same Id, or an add refused because it would make a cycle or
    /// put a second node of one Id into a catalogue.
    virtual bool AddChild(std::shared_ptr<INode> child) = 0;
    /// Detaches child with its whole subtree. Returns false, changing nothing, when child is
    /// null or is not itself a direct child (another node of the same Id does not count).
    virtual bool RemoveChild(std::shared_ptr<INode> child) = 0;

    /// Every descendant under its Id, never the node itself; a live read-only view.
    virtual const NodeCatalog& GetFlatChildren() const = 0;
};

} // namespace HierarchicalData::Abstractions
