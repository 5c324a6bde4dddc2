/*
 * Declares component types that add nothing to their bases except a registered type name.
 */
#pragma once
#include "core/CustomObject.h"
#include "core/CustomScriptable.h"
#include "core/InstanceBehaviour.h"

namespace Tarvik {

// Spare components that templates may carry; none has behaviour.
class HapticManager : public InstanceBehaviour {
    // The quoted name is written out separately from the class name, so renaming the class alone
    // leaves the text as it was; the same holds for the types below.
    ENGINE_COMPONENT(HapticManager, "Tarvik.HapticManager")
};
class LocalManager : public InstanceBehaviour {
    ENGINE_COMPONENT(LocalManager, "Tarvik.LocalManager")
};
class TimerTools : public InstanceBehaviour {
    ENGINE_COMPONENT(TimerTools, "Tarvik.TimerTools")
};
class SignalListener : public InstanceBehaviour {
    ENGINE_COMPONENT(SignalListener, "Tarvik.SignalListener")
};
class SmoothFollow2D : public InstanceBehaviour {
    ENGINE_COMPONENT(SmoothFollow2D, "Tarvik.SmoothFollow2D")
};
class GptClass : public InstanceBehaviour {
    ENGINE_COMPONENT(GptClass, "Tarvik.GptClass")
};
// Unlike its neighbours this one builds on CustomObject.
class NumberExtensions : public CustomObject {
    ENGINE_COMPONENT(NumberExtensions, "Tarvik.NumberExtensions")
};

} // namespace Tarvik
