#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Hides a scene object each time an island has been built.
class SceneEtcManager : public MonoSingleton<SceneEtcManager> {
    ENGINE_COMPONENT(SceneEtcManager, "Tarvik.SceneEtcManager")
};

} // namespace Tarvik
