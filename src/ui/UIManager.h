#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The set of panels.
class UIManager : public MonoSingleton<UIManager> {
    ENGINE_COMPONENT(UIManager, "Tarvik.UIManager")
};

} // namespace Tarvik
