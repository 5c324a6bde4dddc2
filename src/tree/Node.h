#pragma once
#include "tree/INode.h"

#include <memory>
#include <string>

namespace HierarchicalData::Implementations {

/// The common base of the tree's nodes: fixed Id, Name, PathPart and type, and a non-owning
/// reference to the parent, so that dropping the top of a tree frees the whole tree. Must be
/// owned by a std::shared_ptr before it is linked to any other node.
class Node : public virtual Abstractions::INode, public std::enable_shared_from_this<Node> {
public:
    const std::string& Id() const final { return nodeId; }
    const std::string& PathPart() const final { return nodePathPart; }
    Abstractions::NodeType Type() const override { return nodeType; }
    /// Null while free, or once the parent is gone.
    std::shared_ptr<Abstractions::IStructuralNode> Parent() const final { return m_Parent.lock(); }
    /// The same parent again changes nothing. Null leaves the current parent through its
    /// RemoveChild. A parent that already lists this node only records the reference; one that
    /// lists another node of this Id refuses (false); otherwise the parent's AddChild decides.
    bool SetParent(std::shared_ptr<Abstractions::IStructuralNode> parent) final;

    /// A name that nothing in the tree reads.
    const std::string& Name() const { return nodeName; }

protected:
    Node(std::string id, std::string name, std::string pathPart, Abstractions::NodeType type);

    /// This node as a shared pointer; null (and an assertion) when it is not owned by one.
    std::shared_ptr<Node> SharedSelf();

private:
    std::weak_ptr<Abstractions::IStructuralNode> m_Parent;
    std::string nodeId;
    std::string nodeName;
    std::string nodePathPart;
    Abstractions::NodeType nodeType;
};

} // namespace HierarchicalData::Implementations
