#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Makes the spline paths that moving units follow.
class PathManager : public MonoSingleton<PathManager> {
    ENGINE_COMPONENT(PathManager, "Tarvik.PathManager")
};

} // namespace Tarvik
