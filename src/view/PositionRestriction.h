#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// Keeps its object inside the current island's square camera area at every fixed step: world x and z are
/// pulled into [CameraClamp x, CameraClamp z], read afresh each step; y is never changed. Main thread only.
class PositionRestriction : public InstanceBehaviour {
    ENGINE_COMPONENT(PositionRestriction, "Tarvik.PositionRestriction")
protected:
    void FixedUpdate() override;

private:
    void Clamp();
};

} // namespace Tarvik
