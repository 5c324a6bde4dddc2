#include "tree/Node.h"

#include "tree/IStructuralNode.h"

#include <cassert>
#include <utility>

namespace HierarchicalData::Implementations {

using Abstractions::INode;
using Abstractions::IStructuralNode;

Node::Node(std::string id, std::string name, std::string pathPart, Abstractions::NodeType type)
    : nodeId(std::move(id)), nodeName(std::move(name)), nodePathPart(std::move(pathPart)), nodeType(type) {}

std::shared_ptr<Node> Node::SharedSelf() {
    std::shared_ptr<Node> self = weak_from_this().lock();
    assert(self && "A node must be owned by a std::shared_ptr before it is linked to other nodes");
    return self;
}

bool Node::SetParent(std::shared_ptr<IStructuralNode> parent) {
    std::shared_ptr<IStructuralNode> current = m_Parent.lock();
    if (parent == current) return true;

    if (!parent) {
        // The parent's removal calls back here with null; by then the parent no longer lists
        // this node, so that second call only clears the reference.
        std::shared_ptr<Node> self = SharedSelf();
        if (self) current->RemoveChild(self);
        m_Parent.reset();
        return true;
    }

    const INode* thisNode = this;
    for (const std::shared_ptr<INode>& sibling : parent->Children()) {
        if (sibling->Id() != nodeId) continue;
        // Listed already: this is the last step of the parent's own add.
        if (sibling.get() == thisNode) {
            m_Parent = parent;
            return true;
        }
        // Naming a parent that lists another node of this Id would leave the tree inconsistent.
        return false;
    }

    std::shared_ptr<Node> self = SharedSelf();
    if (!self || !parent->AddChild(self)) return false;
    m_Parent = parent;
    return true;
}

} // namespace HierarchicalData::Implementations
