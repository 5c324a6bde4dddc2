#pragma once
#include "core/InstanceBehaviour.h"

#include <functional>

namespace Tarvik {

/// A tap target holding one tap action, which the tap dispatcher runs through OnTriggered.
class RayTriggerBase : public InstanceBehaviour {
public:
    /// Stores the tap action, replacing any earlier one.
    void Initialize(std::function<void()> triggerAction) { _triggerAction = std::move(triggerAction); }
    /// Runs the stored tap action, if any.
    virtual void OnTriggered() {
        if (_triggerAction) _triggerAction();
    }

private:
    std::function<void()> _triggerAction;
};

} // namespace Tarvik
