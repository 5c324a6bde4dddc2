#pragma once
#include "platform/scene/Component.h"

namespace Tarvik {

/// A spare UI component of the project template without behaviour.
class RaycastPaddingHelper : public Engine::Component {
    ENGINE_COMPONENT(RaycastPaddingHelper, "Tarvik.RaycastPaddingHelper")
};

} // namespace Tarvik
