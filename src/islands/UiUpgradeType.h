#pragma once
#include "platform/scene/Reflection.h"

#include <cstdint>

namespace Tarvik {

/// The two upgrade tracks of a building; stored by name.
enum class UiUpgradeType : std::int32_t {
    Productivity = 0,
    Training = 1,
};

ENGINE_ENUM_NAMES(UiUpgradeType, {{UiUpgradeType::Productivity, "Productivity"}, {UiUpgradeType::Training, "Training"}})

} // namespace Tarvik
