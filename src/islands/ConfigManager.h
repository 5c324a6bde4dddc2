#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The balance constants.
class ConfigManager : public MonoSingleton<ConfigManager> {
    ENGINE_COMPONENT(ConfigManager, "Tarvik.ConfigManager")
};

} // namespace Tarvik
