#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/OperationTable.h"
#include "platform/ui/PointerEvents.h"

#include <cstdint>

namespace Tarvik {

/// Tracks UI pointer gestures on indexed parts: where the pointer went down, and whether it left as a drag.
/// Once judged a drag, IsDragging stays set: nothing here clears it. Main thread only.
class DraggingManager : public InstanceBehaviour {
    ENGINE_COMPONENT(DraggingManager, "Tarvik.DraggingManager")
public:
    /// A press on a part was recorded and not completed.
    bool IsDown = false;
    /// The gesture was judged a drag.
    bool IsDragging = false;

    /// Records the press position and the part's index.
    void OnPointerDown(const Engine::PointerEventData& data, int32_t index);
    /// Records the exit; a recorded press that left mostly upward or downward, not over a "Thumbnail", is a drag.
    void OnPointerExit(const Engine::PointerEventData& data);
    /// Ends the recorded press; IsDragging is left as it is.
    void CompleteDragging() { IsDown = false; }

    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;
    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    float _xDistance = 0;
    float _yDistance = 0;
    int32_t _PartIndex = 0;
    Engine::Vector2 _downPoint{};
    Engine::Vector2 _exitPoint{};
};

} // namespace Tarvik
