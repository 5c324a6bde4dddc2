#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// Base of every manager. Its editor-set values, dictionaries included, are stored through the component's
/// field description like every other component's, so no separate data record is kept.
class ManagerBase : public InstanceBehaviour {};

} // namespace Tarvik
