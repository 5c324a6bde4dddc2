#pragma once
#include "core/SaveBase.h"

namespace Tarvik {

/// A place where one of a building's tables stands; Activated tells whether a table stands there.
class UpgradePoint : public SaveBase {
    ENGINE_COMPONENT(UpgradePoint, "Tarvik.UpgradePoint")
};

} // namespace Tarvik
