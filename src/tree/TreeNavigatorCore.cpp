/*
 * Keeps structural nodes in one list and answers questions about them by Id. Lookups scan that
 * list from the front, so their cost grows with the number of kept nodes. Questions about position
 * then climb the parent references, while searches downwards read a node's flat catalogue, so
 * nothing here recurses through children. Keeping and linking are separate steps: both nodes must
 * be kept before AddChild can join them.
 */
#include "tree/TreeNavigatorCore.h"

#include <algorithm>

namespace HierarchicalData::Implementations {

using Abstractions::INode;
using Abstractions::IStructuralNode;

void TreeNavigatorCore::CreateNode(const std::string& id) {
    AddIfNotExist(StructuralNode::Create(id, id, id));
}

void TreeNavigatorCore::AddIfNotExist(std::shared_ptr<StructuralNode> node) {
    if (node && CanAdd(*node)) allNodes.push_back(std::move(node));
}

bool TreeNavigatorCore::CanAdd(const StructuralNode& node) const {
    // Refusing a taken Id at acceptance lets GetById stop at its first match.
    return GetById(node.Id()) == nullptr;
}

std::shared_ptr<StructuralNode> TreeNavigatorCore::GetById(std::string_view id) const {
    auto found = std::find_if(allNodes.begin(), allNodes.end(),
                              [id](const std::shared_ptr<StructuralNode>& node) { return node->Id() == id; });
    return found == allNodes.end() ? nullptr : *found;
}

bool TreeNavigatorCore::AddChild(std::string_view parent, std::string_view child) {
    std::shared_ptr<StructuralNode> parentNode = GetById(parent);
    if (!parentNode) return false;
    // An unknown child id reaches the parent node as null, and the node's own AddChild decides the
    // result.
    return parentNode->AddChild(GetById(child));
}

std::vector<std::string> TreeNavigatorCore::GetNodeFullPath(std::string_view _node) const {
    std::shared_ptr<StructuralNode> node = GetById(_node);
    if (!node) return {};
    std::vector<std::string> path{node->PathPart()};
    for (std::shared_ptr<IStructuralNode> parent = node->Parent(); parent; parent = parent->Parent())
        path.push_back(parent->PathPart());
    // The climb collects parts from the bottom up: for Root > A > B, asking for B gathers B, A,
    // Root, and reversing gives Root, A, B.
    std::reverse(path.begin(), path.end());
    return path;
}

bool TreeNavigatorCore::AtTheSameBranch(std::string_view ancestor, std::string_view child) const {
    if (ancestor == child) return true;
    const std::vector<std::string> path = GetNodeFullPath(child);
    // This compares path parts, not Ids; the two coincide for nodes made by CreateNode, but a node
    // offered directly to AddIfNotExist may carry different ones.
    return std::find(path.begin(), path.end(), ancestor) != path.end();
}

std::shared_ptr<INode> TreeNavigatorCore::SearchById(std::string_view id) const {
    std::shared_ptr<StructuralNode> root = GetById(RootId);
    if (!root) return nullptr;
    // The catalogue also holds descendants that were linked to the tree without being kept in this
    // list.
    return root->GetFlatChildren().Find(id);
}

std::vector<std::shared_ptr<INode>>
TreeNavigatorCore::Search(const std::shared_ptr<IStructuralNode>& root,
                          const std::function<bool(const INode&)>& predicate) const {
    std::vector<std::shared_ptr<INode>> found;
    if (!root || !predicate) return found;
    // The catalogue is read by reference while predicate runs, so predicate should leave the tree
    // below root unchanged.
    for (const auto& entry : root->GetFlatChildren())
        if (predicate(*entry.second)) found.push_back(entry.second);
    return found;
}

std::int32_t TreeNavigatorCore::FindNodeDepth(std::string_view node) const {
    std::shared_ptr<StructuralNode> target = GetById(node);
    std::shared_ptr<StructuralNode> root = GetById(RootId);
    if (!target || !root) return 0;
    // Going by identity, not only by Id, guarantees that walking up does reach "Root".
    if (SearchById(target->Id()) != std::static_pointer_cast<INode>(target)) return 0;

    // Counting starts at 1 for the step to the direct parent: with Root > A > B, B passes A once
    // and stops at Root, giving 2.
    std::int32_t depth = 1;
    for (std::shared_ptr<IStructuralNode> parent = target->Parent(); parent && parent->Id() != root->Id();
         parent = parent->Parent())
        ++depth;
    return depth;
}

} // namespace HierarchicalData::Implementations
