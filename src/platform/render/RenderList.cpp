/*
 * Counts the instances over a frame's batches and resets the list to an empty frame without a
 * valid camera.
 */
#include "platform/render/RenderList.h"

namespace Engine {

size_t RenderList::InstanceCount() const {
    size_t count = 0;
    for (const auto& batch : Batches)
        count += batch.Models.size();
    return count;
}

void RenderList::Clear() {
    Camera = {};
    Lighting = {};
    Batches.clear();
    Billboards.clear();
    Overlay.clear();
}

} // namespace Engine
