#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Editor-time keeper of building data assets.
class BuildingSoManager : public MonoSingleton<BuildingSoManager> {
    ENGINE_COMPONENT(BuildingSoManager, "Tarvik.BuildingSoManager")
};

} // namespace Tarvik
