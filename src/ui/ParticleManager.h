#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Upgrade feedback particles.
class ParticleManager : public MonoSingleton<ParticleManager> {
    ENGINE_COMPONENT(ParticleManager, "Tarvik.ParticleManager")
};

} // namespace Tarvik
