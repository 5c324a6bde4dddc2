#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The worksite marker that sells the next building.
class WorksiteManager : public MonoSingleton<WorksiteManager> {
    ENGINE_COMPONENT(WorksiteManager, "Tarvik.WorksiteManager")
};

} // namespace Tarvik
