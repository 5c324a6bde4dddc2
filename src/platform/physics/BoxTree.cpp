/*
 * Builds and refits a bounding-volume tree stored in two flat arrays: the nodes, and a permutation
 * of item indices in which each node covers one contiguous run. Build computes the box centres and
 * lets Split reorder those runs recursively, while Refit keeps both arrays' layout and only
 * recomputes boxes. Build must come first, because Refit reads the item order it left behind.
 */
#include "platform/physics/BoxTree.h"

#include <numeric>

namespace Engine {

namespace {
Vector3 Lower(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Upper(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
float Along(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
} // namespace

// Reads the first item before looping, so count must be at least 1. Split keeps to this: it only
// halves runs longer than LeafSize.
Bounds BoxTree::Enclose(std::span<const Bounds> bounds, uint32_t first, uint32_t count) const {
    Bounds box = bounds[_items[first]];
    for (uint32_t i = first + 1; i < first + count; ++i) {
        const Bounds& item = bounds[_items[i]];
        box.Min = Lower(box.Min, item.Min);
        box.Max = Upper(box.Max, item.Max);
    }
    return box;
}

void BoxTree::Build(std::span<const Bounds> bounds) {
    _nodes.clear();
    _items.resize(bounds.size());
    std::iota(_items.begin(), _items.end(), 0u);
    if (bounds.empty()) return;
    std::vector<Vector3> centers;
    centers.reserve(bounds.size());
    for (const Bounds& box : bounds)
        centers.push_back((box.Min + box.Max) * 0.5f);
    // An estimate, not a bound: 10 items split into 5 and 5, then each into 2 and 3, giving 7
    // nodes against 6 reserved. The array may move while growing, so Split addresses nodes by
    // index.
    _nodes.reserve(2 * bounds.size() / LeafSize + 1);
    _nodes.emplace_back();
    Split(bounds, centers, 0, 0, static_cast<uint32_t>(bounds.size()));
}

void BoxTree::Split(std::span<const Bounds> bounds, const std::vector<Vector3>& centers, uint32_t node, uint32_t first,
                    uint32_t count) {
    _nodes[node].Box = Enclose(bounds, first, count);
    if (count <= LeafSize) {
        _nodes[node].First = first;
        _nodes[node].Count = count;
        return;
    }
    // Halves by count along the axis where the centres spread widest: a balanced tree whose depth stays small
    // however the items cluster.
    Vector3 low = centers[_items[first]], high = low;
    for (uint32_t i = first + 1; i < first + count; ++i) {
        low = Lower(low, centers[_items[i]]);
        high = Upper(high, centers[_items[i]]);
    }
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const uint32_t half = count / 2;
    const auto begin = _items.begin() + first;
    // Only partitions around the middle, which is cheaper than sorting; equal centres may land on
    // either side.
    std::nth_element(begin, begin + half, begin + count,
                     [&](uint32_t a, uint32_t b) { return Along(centers[a], axis) < Along(centers[b], axis); });
    // Both children are appended before either is split, keeping them adjacent and behind their
    // parent, as Refit's backward pass needs.
    const auto children = static_cast<uint32_t>(_nodes.size());
    _nodes.emplace_back();
    _nodes.emplace_back();
    _nodes[node].First = children;
    _nodes[node].Count = 0;
    Split(bounds, centers, children, first, half);
    Split(bounds, centers, children + 1, first + half, count - half);
}

void BoxTree::Refit(std::span<const Bounds> bounds) {
    // Children always come after their parent, so one pass from the back sees every child before its parent.
    for (size_t i = _nodes.size(); i-- > 0;) {
        Node& node = _nodes[i];
        if (node.Count > 0) {
            node.Box = Enclose(bounds, node.First, node.Count);
            continue;
        }
        const Bounds& left = _nodes[node.First].Box;
        const Bounds& right = _nodes[node.First + 1].Box;
        node.Box = {Lower(left.Min, right.Min), Upper(left.Max, right.Max)};
    }
}

} // namespace Engine
