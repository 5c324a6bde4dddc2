#pragma once
#include "platform/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Engine {

/// An axis-aligned box in world space, from its lowest to its highest corner.
struct Bounds {
    Vector3 Min;
    Vector3 Max;
};

/// A bounding-volume tree over a list of items, each known by its index and its bounds: the broad phase that
/// lets a ray visit only the items whose bounds it passes through. Built for scenes whose items rarely move: a
/// build sorts the items into the tree, a refit only widens or narrows the boxes for bounds that changed in place.
/// Lives with its owner on the main thread.
class BoxTree {
public:
    /// Sorts the items 0 .. bounds.size() - 1 into a new tree.
    void Build(std::span<const Bounds> bounds);
    /// Recomputes every node's box from the items' current bounds, keeping the tree's shape. The item count must
    /// be the one of the last build.
    void Refit(std::span<const Bounds> bounds);
    /// The number of items of the last build.
    size_t ItemCount() const { return _items.size(); }

    /// Calls visit(item, maxDistance) for each item whose bounds the ray from origin along direction passes
    /// within maxDistance, roughly nearest first. visit may lower maxDistance (a hit found) to prune the rest; an
    /// item whose bounds begin exactly at maxDistance is still visited, so ties can be settled by the caller.
    template <class Visit> void Raycast(Vector3 origin, Vector3 direction, float& maxDistance, Visit&& visit) const;

private:
    // A leaf holds Count items from First in _items; an inner node holds its two children at First and First + 1.
    struct Node {
        Bounds Box;
        uint32_t First = 0;
        uint32_t Count = 0;
    };
    static constexpr uint32_t LeafSize = 4;

    void Split(std::span<const Bounds> bounds, const std::vector<Vector3>& centers, uint32_t node, uint32_t first,
               uint32_t count);
    Bounds Enclose(std::span<const Bounds> bounds, uint32_t first, uint32_t count) const;
    static float Entry(const Bounds& box, Vector3 origin, Vector3 inverse, float maxDistance);

    std::vector<Node> _nodes;
    std::vector<uint32_t> _items;
};

inline float BoxTree::Entry(const Bounds& box, Vector3 origin, Vector3 inverse, float maxDistance) {
    // The slab test; an axis the ray runs along has a huge inverse instead of an infinite one, so no zero ever
    // meets an infinity. Returns a distance past maxDistance when the ray misses.
    const float x0 = (box.Min.x - origin.x) * inverse.x, x1 = (box.Max.x - origin.x) * inverse.x;
    const float y0 = (box.Min.y - origin.y) * inverse.y, y1 = (box.Max.y - origin.y) * inverse.y;
    const float z0 = (box.Min.z - origin.z) * inverse.z, z1 = (box.Max.z - origin.z) * inverse.z;
    const float enter = std::max(std::max(std::min(x0, x1), std::min(y0, y1)), std::max(std::min(z0, z1), 0.0f));
    const float exit = std::min(std::min(std::max(x0, x1), std::max(y0, y1)), std::min(std::max(z0, z1), maxDistance));
    return enter <= exit ? enter : std::numeric_limits<float>::infinity();
}

template <class Visit>
void BoxTree::Raycast(Vector3 origin, Vector3 direction, float& maxDistance, Visit&& visit) const {
    if (_nodes.empty()) return;
    const auto invert = [](float d) { return std::fabs(d) > 1e-30f ? 1.0f / d : 1e30f; };
    const Vector3 inverse{invert(direction.x), invert(direction.y), invert(direction.z)};
    // Nodes waiting with the distance at which the ray enters them; a hit found meanwhile may rule them out.
    struct Pending {
        uint32_t Node;
        float Entry;
    };
    Pending stack[64];
    int depth = 0;
    stack[depth++] = {0, Entry(_nodes[0].Box, origin, inverse, maxDistance)};
    while (depth > 0) {
        const Pending pending = stack[--depth];
        if (pending.Entry > maxDistance) continue;
        const Node& node = _nodes[pending.Node];
        if (node.Count > 0) {
            for (uint32_t i = node.First; i < node.First + node.Count; ++i)
                visit(_items[i], maxDistance);
            continue;
        }
        const float near = Entry(_nodes[node.First].Box, origin, inverse, maxDistance);
        const float far = Entry(_nodes[node.First + 1].Box, origin, inverse, maxDistance);
        // The nearer child goes on top so its hits prune the other; a child the ray misses is never pushed.
        const bool swap = far < near;
        const float first = swap ? far : near, second = swap ? near : far;
        if (second <= maxDistance) stack[depth++] = {node.First + (swap ? 0u : 1u), second};
        if (first <= maxDistance) stack[depth++] = {node.First + (swap ? 1u : 0u), first};
    }
}

} // namespace Engine
