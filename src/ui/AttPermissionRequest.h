#pragma once
#include "platform/scene/Component.h"

namespace Tarvik {

/// A spare component of the project template without behaviour.
class AttPermissionRequest : public Engine::Component {
    ENGINE_COMPONENT(AttPermissionRequest, "Tarvik.AttPermissionRequest")
};

} // namespace Tarvik
