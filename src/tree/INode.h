#pragma once
#include "tree/NodeType.h"

#include <memory>
#include <string>

namespace HierarchicalData::Abstractions {

class IStructuralNode;

/// A node of the tree. Nodes are shared objects: always own them through std::shared_ptr.
class INode {
public:
    virtual ~INode() = default;
    INode(const INode&) = delete;
    INode& operator=(const INode&) = delete;

    /// The node's identity within a tree; compared as text, character by character.
    virtual const std::string& Id() const = 0;
    /// The node's segment of a path.
    virtual const std::string& PathPart() const = 0;
    virtual NodeType Type() const = 0;
    /// The structural node this node belongs to, or null while it is free. Not owning.
    virtual std::shared_ptr<IStructuralNode> Parent() const = 0;
    /// Joins parent (leaving the former one through the new parent's add), or becomes free for
    /// null. Returns false when the change is refused; then nothing has changed.
    virtual bool SetParent(std::shared_ptr<IStructuralNode> parent) = 0;

protected:
    INode() = default;
};

} // namespace HierarchicalData::Abstractions
