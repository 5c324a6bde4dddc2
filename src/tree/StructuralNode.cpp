/*
 * Keeps a tree in which each structural node catalogues its whole subtree and announces what
 * enters or leaves it. An add is checked against the catalogues of this node and those above
 * before anything changes; then the child leaves its former parent, is recorded and announced
 * here, and is followed by its descendants. Relays subscribed on structural children carry later
 * changes upwards one level at a time, each level updating its catalogue before announcing again.
 * Removal undoes the same steps, and in both directions the child's parent reference is changed
 * last.
 */
#include "tree/StructuralNode.h"

#include <algorithm>

namespace HierarchicalData::Implementations {

using Abstractions::ChildNodeAddedEventHandler;
using Abstractions::ChildNodeRemovedEventHandler;
using Abstractions::INode;
using Abstractions::IStructuralNode;
using Abstractions::NodeType;

namespace {

// Needs a non-null node. The cast is tested as well as the type, so a node that reports Structural
// without implementing the interface counts as having no children.
std::shared_ptr<IStructuralNode> AsStructural(const std::shared_ptr<INode>& node) {
    if (node->Type() != NodeType::Structural) return nullptr;
    return std::dynamic_pointer_cast<IStructuralNode>(node);
}

// The catalogue is copied before it is walked, so that a subscriber that changes the tree during
// an announcement cannot invalidate the walk.
std::vector<std::shared_ptr<INode>> Descendants(const IStructuralNode& node) {
    std::vector<std::shared_ptr<INode>> result;
    // The shared pointers also keep each node alive if a subscriber drops it partway through the
    // walk.
    result.reserve(node.GetFlatChildren().Count());
    for (const auto& entry : node.GetFlatChildren())
        result.push_back(entry.second);
    return result;
}

} // namespace

StructuralNode::StructuralNode(std::string id, std::string name, std::string pathPart)
    : Node(std::move(id), std::move(name), std::move(pathPart), NodeType::Structural) {}

// Destruction announces no removals. The children's parent references are weak, so they expire
// without being reset here.
StructuralNode::~StructuralNode() {
    // A child that outlives this node must not keep our dead relays; they only need our
    // address and ids to be found, so this works without a shared pointer to ourselves.
    for (const std::shared_ptr<INode>& child : m_Children) {
        std::shared_ptr<IStructuralNode> structural = AsStructural(child);
        if (!structural) continue;
        structural->UnsubscribeChildNodeAdded(ChildNodeAddedEventHandler(this, AddHandlerId, nullptr));
        structural->UnsubscribeChildNodeRemoved(ChildNodeRemovedEventHandler(this, RemoveHandlerId, nullptr));
    }
}

std::shared_ptr<StructuralNode> StructuralNode::Create(std::string id, std::string name, std::string pathPart,
                                                       std::shared_ptr<IStructuralNode> parent,
                                                       const std::vector<std::shared_ptr<INode>>& children) {
    return CreateAs<StructuralNode>(std::move(parent), children, std::move(id), std::move(name), std::move(pathPart));
}

// Requires an owning shared pointer, because AddChild goes through SharedSelf; a constructor could
// not do this work. Children join before the parent is set, so the parent takes in the finished
// subtree through a single AddChild. A refused child is passed over and the rest still join.
void StructuralNode::Populate(std::shared_ptr<IStructuralNode> parent,
                              const std::vector<std::shared_ptr<INode>>& children) {
    for (const std::shared_ptr<INode>& child : children)
        AddChild(child);
    if (parent) SetParent(std::move(parent));
}

void StructuralNode::SubscribeChildNodeAdded(ChildNodeAddedEventHandler handler) {
    childNodeAdded.Subscribe(handler);
}

void StructuralNode::UnsubscribeChildNodeAdded(const ChildNodeAddedEventHandler& handler) {
    childNodeAdded.Unsubscribe(handler);
}

void StructuralNode::SubscribeChildNodeRemoved(ChildNodeRemovedEventHandler handler) {
    childNodeRemoved.Subscribe(handler);
}

void StructuralNode::UnsubscribeChildNodeRemoved(const ChildNodeRemovedEventHandler& handler) {
    childNodeRemoved.Unsubscribe(handler);
}

// Changes nothing itself, so a refusal leaves both the old and the new place as they were. If C,
// holding D, is to join B below A, the receivers are B and A and the entering nodes C and D, which
// makes four lookups.
bool StructuralNode::CanAccept(const std::shared_ptr<INode>& child, const std::shared_ptr<StructuralNode>& self) const {
    // Every catalogue that would gain the child: this node's and those of all nodes above it.
    // Meeting the child on the way up means the add would put it below itself.
    const INode* childNode = child.get();
    std::vector<std::shared_ptr<IStructuralNode>> receivers;
    // The walk starts at this node itself, so adding a node to itself is refused on the first
    // step.
    for (std::shared_ptr<IStructuralNode> receiver = self; receiver; receiver = receiver->Parent()) {
        if (static_cast<const INode*>(receiver.get()) == childNode) return false;
        receivers.push_back(receiver);
    }

    std::vector<std::shared_ptr<INode>> entering{child};
    if (std::shared_ptr<IStructuralNode> structural = AsStructural(child)) {
        // The top of a free subtree may share its Id with a node below it, but not once both
        // are catalogued by the same receiver.
        if (structural->GetFlatChildren().Contains(child->Id())) return false;
        std::vector<std::shared_ptr<INode>> below = Descendants(*structural);
        entering.insert(entering.end(), below.begin(), below.end());
    }

    // A receiver may already list one of the entering nodes itself: it sits above the child's
    // former place and loses the node before regaining it. Any other node under that Id stays.
    for (const std::shared_ptr<IStructuralNode>& receiver : receivers) {
        const Abstractions::NodeCatalog& catalog = receiver->GetFlatChildren();
        for (const std::shared_ptr<INode>& node : entering) {
            std::shared_ptr<INode> present = catalog.Find(node->Id());
            // Compares objects, not Ids: moving X from B up to B's parent A finds X itself in A's
            // catalogue and passes, while a different node with X's Id is refused.
            if (present && present != node) return false;
        }
    }
    return true;
}

bool StructuralNode::AddChild(std::shared_ptr<INode> child) {
    if (!child) return false;
    // This also stops a repeated add of the same child. CanAccept would let it through, since the
    // catalogued node is the same object, and the child would then be removed and appended again
    // at the end.
    const bool sameIdListed = std::any_of(m_Children.begin(), m_Children.end(),
                                          [&](const std::shared_ptr<INode>& c) { return c->Id() == child->Id(); });
    if (sameIdListed) return false;
    std::shared_ptr<StructuralNode> self = std::static_pointer_cast<StructuralNode>(SharedSelf());
    if (!self || !CanAccept(child, self)) return false;

    // Must come before the inserts. An ancestor shared by the old and new places still catalogues
    // the child, so Insert would refuse it there, and the later removal would then erase the only
    // entry.
    if (std::shared_ptr<IStructuralNode> former = child->Parent()) former->RemoveChild(child);

    // Catalogue and list are filled before the announcement, so subscribers already find the child
    // here. They should take its new parent from the node argument, because SetParent runs only at
    // the end.
    m_Catalog.Insert(child->Id(), child);
    m_Children.push_back(child);
    OnDirectChildNodeAdded(child);

    if (std::shared_ptr<IStructuralNode> structural = AsStructural(child)) {
        // Nodes the child already holds are not announced by the child again, so this loop brings
        // them in; the relays below it cover later changes. Adding C with D inside announces C
        // first, then D.
        for (const std::shared_ptr<INode>& descendant : Descendants(*structural)) {
            m_Catalog.Insert(descendant->Id(), descendant);
            OnNestedChildNodeAdded(descendant->Parent(), descendant);
        }
        structural->SubscribeChildNodeAdded(AddRelay(self));
        structural->SubscribeChildNodeRemoved(RemoveRelay(self));
    }

    // The child must be in m_Children by now: Node::SetParent finds itself there and only records
    // the reference, instead of calling AddChild again.
    child->SetParent(self);
    return true;
}

bool StructuralNode::RemoveChild(std::shared_ptr<INode> child) {
    if (!child) return false;
    auto listed = std::find(m_Children.begin(), m_Children.end(), child);
    if (listed == m_Children.end()) return false;

    m_Catalog.Erase(child->Id());
    m_Children.erase(listed);
    OnDirectChildNodeRemoved(child);

    if (std::shared_ptr<IStructuralNode> structural = AsStructural(child)) {
        // The child keeps its own catalogue and its inner parent links; only this node and those
        // above forget the subtree. That is why descendant->Parent() still names the right parent
        // here.
        for (const std::shared_ptr<INode>& descendant : Descendants(*structural)) {
            m_Catalog.Erase(descendant->Id());
            OnNestedChildNodeRemoved(descendant->Parent(), descendant);
        }
        // Handlers match by subscriber and id, so an empty callback is enough. Left in place, the
        // relays would go on cataloguing nodes added below the detached child.
        structural->UnsubscribeChildNodeAdded(ChildNodeAddedEventHandler(this, AddHandlerId, nullptr));
        structural->UnsubscribeChildNodeRemoved(ChildNodeRemovedEventHandler(this, RemoveHandlerId, nullptr));
    }

    // Node::SetParent calls RemoveChild once more, which finds the child no longer listed and
    // returns false; the reference is then cleared. Erasing from m_Children first is what ends
    // this loop.
    child->SetParent(nullptr);
    return true;
}

ChildNodeAddedEventHandler StructuralNode::AddRelay(const std::shared_ptr<StructuralNode>& self) const {
    // A weak capture: the child owns this subscription, and a strong one would keep the parent,
    // and with it the child, alive for ever.
    std::weak_ptr<StructuralNode> weakSelf = self;
    // The raw address serves only as identity and must be paired with the same id when
    // unsubscribing. Locking the weak pointer keeps the parent alive for the length of the handler
    // call.
    return ChildNodeAddedEventHandler(this, AddHandlerId,
                                      [weakSelf](const IStructuralNode& sender,
                                                 const std::shared_ptr<IStructuralNode>& node,
                                                 const std::shared_ptr<INode>& added) {
                                          if (std::shared_ptr<StructuralNode> parent = weakSelf.lock())
                                              parent->AddHandler(sender, node, added);
                                      });
}

ChildNodeRemovedEventHandler StructuralNode::RemoveRelay(const std::shared_ptr<StructuralNode>& self) const {
    std::weak_ptr<StructuralNode> weakSelf = self;
    return ChildNodeRemovedEventHandler(this, RemoveHandlerId,
                                        [weakSelf](const IStructuralNode& sender,
                                                   const std::shared_ptr<IStructuralNode>& node,
                                                   const std::shared_ptr<INode>& removed) {
                                            if (std::shared_ptr<StructuralNode> parent = weakSelf.lock())
                                                parent->RemoveHandler(sender, node, removed);
                                        });
}

// Announces again with this node as sender but the direct parent unchanged. In a chain A, B, C, a
// node D added to C is heard as (C, C, D), then (B, C, D), then (A, C, D).
void StructuralNode::AddHandler(const IStructuralNode& /*sender*/, const std::shared_ptr<IStructuralNode>& node,
                                const std::shared_ptr<INode>& added) {
    m_Catalog.Insert(added->Id(), added);
    OnNestedChildNodeAdded(node, added);
}

void StructuralNode::RemoveHandler(const IStructuralNode& /*sender*/, const std::shared_ptr<IStructuralNode>& node,
                                   const std::shared_ptr<INode>& removed) {
    // Erased before the announcement, so a subscriber that looks in this catalogue no longer finds
    // the node.
    m_Catalog.Erase(removed->Id());
    OnNestedChildNodeRemoved(node, removed);
}

void StructuralNode::OnDirectChildNodeAdded(const std::shared_ptr<INode>& added) {
    // Here the announcing node is also the direct parent, so it needs a shared pointer to itself;
    // the nested variants receive that parent from their caller.
    std::shared_ptr<StructuralNode> self = std::static_pointer_cast<StructuralNode>(SharedSelf());
    childNodeAdded.Raise(static_cast<const IStructuralNode&>(*this), std::shared_ptr<IStructuralNode>(self), added);
}

void StructuralNode::OnNestedChildNodeAdded(const std::shared_ptr<IStructuralNode>& node,
                                            const std::shared_ptr<INode>& added) {
    childNodeAdded.Raise(static_cast<const IStructuralNode&>(*this), node, added);
}

void StructuralNode::OnDirectChildNodeRemoved(const std::shared_ptr<INode>& removed) {
    std::shared_ptr<StructuralNode> self = std::static_pointer_cast<StructuralNode>(SharedSelf());
    childNodeRemoved.Raise(static_cast<const IStructuralNode&>(*this), std::shared_ptr<IStructuralNode>(self), removed);
}

void StructuralNode::OnNestedChildNodeRemoved(const std::shared_ptr<IStructuralNode>& node,
                                              const std::shared_ptr<INode>& removed) {
    // Reached both from RemoveChild, for the descendants of a detached child, and from
    // RemoveHandler, for removals deeper down; the relay of a parent, if there is one, takes it
    // further up.
    childNodeRemoved.Raise(static_cast<const IStructuralNode&>(*this), node, removed);
}

} // namespace HierarchicalData::Implementations
