#pragma once
#include "tree/StructuralNode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace HierarchicalData::Implementations {

/// Makes structural nodes by id, keeps every one it accepted in one list and answers questions
/// about them. The node whose Id is "Root" is the reference point of SearchById and
/// FindNodeDepth; nothing makes it or attaches to it by itself. Ids naming no node give an
/// empty answer (null, empty path, false, 0) or change nothing. Not thread-safe.
class TreeNavigatorCore {
public:
    /// The Id of the reference node.
    static constexpr std::string_view RootId = "Root";

    /// Makes a free node whose Id, Name and PathPart are all id, and offers it to AddIfNotExist.
    void CreateNode(const std::string& id);
    /// Keeps node unless a kept node has its Id already (then node is dropped); null is ignored.
    void AddIfNotExist(std::shared_ptr<StructuralNode> node);
    /// The kept node of this Id, or null.
    std::shared_ptr<StructuralNode> GetById(std::string_view id) const;
    /// Attaches child below parent by the tree's own rules (child leaves its former parent first).
    /// Returns false, changing nothing, for an unknown id or a refused add.
    bool AddChild(std::string_view parent, std::string_view child);
    /// The path parts from the top of the node's tree (whatever its Id) down to the node itself;
    /// empty for an unknown id.
    std::vector<std::string> GetNodeFullPath(std::string_view _node) const;
    /// True when the ids are equal (even naming no node), or ancestor equals a path part on
    /// child's path.
    bool AtTheSameBranch(std::string_view ancestor, std::string_view child) const;
    /// A node below "Root" by id; null without "Root", for "Root" itself and for ids not below it.
    std::shared_ptr<Abstractions::INode> SearchById(std::string_view id) const;
    /// The nodes below root, in its catalogue's order, that predicate accepts; never root itself.
    /// Empty for a null root or a null predicate.
    std::vector<std::shared_ptr<Abstractions::INode>>
    Search(const std::shared_ptr<Abstractions::IStructuralNode>& root,
           const std::function<bool(const Abstractions::INode&)>& predicate) const;
    /// Parent steps from the node up to "Root": 1 for a child of "Root". 0 when the node is
    /// unknown, is "Root", or is not below "Root".
    std::int32_t FindNodeDepth(std::string_view node) const;

    /// Every node kept, in the order of acceptance; it only grows.
    const std::vector<std::shared_ptr<StructuralNode>>& AllNodes() const { return allNodes; }

private:
    bool CanAdd(const StructuralNode& node) const;

    std::vector<std::shared_ptr<StructuralNode>> allNodes;
};

} // namespace HierarchicalData::Implementations
