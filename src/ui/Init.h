#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"
#include "ui/LoadingBar.h"

namespace Tarvik {

/// The boot scene's start-up component; it only keeps a reference to the loading bar, which nothing reads.
class Init : public Engine::Component {
    ENGINE_COMPONENT(Init, "Tarvik.Init")
public:
    void Reflect(Engine::FieldVisitor& visitor) override { visitor.Field("_LoadingBar", _LoadingBar); }

private:
    Engine::Ref<LoadingBar> _LoadingBar;
};

} // namespace Tarvik
