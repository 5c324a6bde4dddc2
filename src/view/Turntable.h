#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/ui/OperationTable.h"

namespace Tarvik {

/// Turns its object about its vertical axis with the named axis "Mouse X", coasting to a stop over about a second
/// after the button "Fire1" is released. Main thread only.
class Turntable : public InstanceBehaviour {
    ENGINE_COMPONENT(Turntable, "Tarvik.Turntable")
public:
    /// Switches the turning on or off; on from the start.
    void SetTurnable(bool value) { turnable = value; }
    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;

protected:
    void Update() override;

private:
    float smoothRef = 0;
    float smoothCalc = 0;
    float mouseX = 0;
    bool turnable = true;
};

} // namespace Tarvik
