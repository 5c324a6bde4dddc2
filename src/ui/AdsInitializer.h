#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// Starts the advertising SDK on its first frame; nothing waits for it. Main thread only.
class AdsInitializer : public InstanceBehaviour {
    ENGINE_COMPONENT(AdsInitializer, "Tarvik.AdsInitializer")
protected:
    void Start() override;
};

} // namespace Tarvik
