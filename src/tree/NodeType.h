#pragma once
#include <cstdint>

namespace HierarchicalData::Abstractions {

/// What kind of node an INode is. No member is 0, so a zeroed value is never a valid type.
enum class NodeType : std::int32_t {
    /// A node that holds children (every StructuralNode).
    Structural = 1,
    /// A node without children; left to implementations of INode outside the tree.
    Leaf = 2,
};

} // namespace HierarchicalData::Abstractions
