#pragma once
#include "tree/IStructuralNode.h"
#include "tree/Node.h"
#include "tree/SubscriberList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace HierarchicalData::Implementations {

/// A node with children and a catalogue of every descendant by Id. Each node that enters or
/// leaves its subtree is announced; a structural parent hears its structural children's
/// announcements, updates its own catalogue and announces them again, up to the top of the tree.
///
/// Ownership: the children list and the catalogue own the nodes below; the parent reference and
/// the parent's subscriptions on a child are weak, so a detached subtree or a dropped tree is
/// freed as soon as nothing outside holds it. Not thread-safe, apart from subscribing.
class StructuralNode : public Node, public Abstractions::IStructuralNode {
public:
    /// A free, empty node. Own it through a std::shared_ptr before linking it; Create does both.
    StructuralNode(std::string id, std::string name, std::string pathPart);
    ~StructuralNode() override;

    /// Makes the node, adds each of children in list order (taking them from former parents),
    /// then joins parent last, announcing there the node and then its descendants.
    static std::shared_ptr<StructuralNode>
    Create(std::string id, std::string name, std::string pathPart,
           std::shared_ptr<Abstractions::IStructuralNode> parent = nullptr,
           const std::vector<std::shared_ptr<Abstractions::INode>>& children = {});

    /// Create for a derived class: T is built from args, then gains children, then joins parent.
    template <class T, class... Args>
    static std::shared_ptr<T> CreateAs(std::shared_ptr<Abstractions::IStructuralNode> parent,
                                       const std::vector<std::shared_ptr<Abstractions::INode>>& children,
                                       Args&&... args) {
        static_assert(std::is_base_of_v<StructuralNode, T>, "CreateAs makes structural nodes only");
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<StructuralNode&>(*node).Populate(std::move(parent), children);
        return node;
    }

    /// Always Structural.
    Abstractions::NodeType Type() const final { return Node::Type(); }

    void SubscribeChildNodeAdded(Abstractions::ChildNodeAddedEventHandler handler) final;
    void UnsubscribeChildNodeAdded(const Abstractions::ChildNodeAddedEventHandler& handler) final;
    void SubscribeChildNodeRemoved(Abstractions::ChildNodeRemovedEventHandler handler) final;
    void UnsubscribeChildNodeRemoved(const Abstractions::ChildNodeRemovedEventHandler& handler) final;

    const std::vector<std::shared_ptr<Abstractions::INode>>& Children() const final { return m_Children; }

    /// Order: leave the former parent (departures announced there), catalogue and append child,
    /// announce it, then catalogue and announce each of its descendants in its catalogue's order,
    /// subscribe the relays, and set child's parent last. A refused add changes nothing.
    bool AddChild(std::shared_ptr<Abstractions::INode> child) final;
    /// Order: drop child from catalogue and list, announce it, then drop and announce each of its
    /// descendants, unsubscribe the relays, clear child's parent last. The subtree stays whole.
    bool RemoveChild(std::shared_ptr<Abstractions::INode> child) final;

    const Abstractions::NodeCatalog& GetFlatChildren() const final { return m_Catalog; }

protected:
    /// Announces entry with this node as sender and as parent.
    void OnDirectChildNodeAdded(const std::shared_ptr<Abstractions::INode>& added);
    /// Announces entry with this node as sender and node as the parent of added.
    void OnNestedChildNodeAdded(const std::shared_ptr<Abstractions::IStructuralNode>& node,
                                const std::shared_ptr<Abstractions::INode>& added);
    /// Announces departure with this node as sender and as parent.
    void OnDirectChildNodeRemoved(const std::shared_ptr<Abstractions::INode>& removed);
    /// Announces departure with this node as sender and node as the former parent of removed.
    void OnNestedChildNodeRemoved(const std::shared_ptr<Abstractions::IStructuralNode>& node,
                                  const std::shared_ptr<Abstractions::INode>& removed);

private:
    // Handler ids of the relays this node subscribes on its structural children.
    static constexpr std::uint64_t AddHandlerId = 1;
    static constexpr std::uint64_t RemoveHandlerId = 2;

    void Populate(std::shared_ptr<Abstractions::IStructuralNode> parent,
                  const std::vector<std::shared_ptr<Abstractions::INode>>& children);
    bool CanAccept(const std::shared_ptr<Abstractions::INode>& child,
                   const std::shared_ptr<StructuralNode>& self) const;
    void AddHandler(const Abstractions::IStructuralNode& sender,
                    const std::shared_ptr<Abstractions::IStructuralNode>& node,
                    const std::shared_ptr<Abstractions::INode>& added);
    void RemoveHandler(const Abstractions::IStructuralNode& sender,
                       const std::shared_ptr<Abstractions::IStructuralNode>& node,
                       const std::shared_ptr<Abstractions::INode>& removed);
    Abstractions::ChildNodeAddedEventHandler AddRelay(const std::shared_ptr<StructuralNode>& self) const;
    Abstractions::ChildNodeRemovedEventHandler RemoveRelay(const std::shared_ptr<StructuralNode>& self) const;

    std::vector<std::shared_ptr<Abstractions::INode>> m_Children;
    Abstractions::NodeCatalog m_Catalog;
    SubscriberList<Abstractions::ChildNodeAddedEventHandler> childNodeAdded;
    SubscriberList<Abstractions::ChildNodeRemovedEventHandler> childNodeRemoved;
};

} // namespace HierarchicalData::Implementations
