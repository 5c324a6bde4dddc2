#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/scene/Reflection.h"

#include <vector>

namespace Tarvik {

/// The element type of a step list; no behaviour of its own.
class Step : public InstanceBehaviour {
    ENGINE_COMPONENT(Step, "Tarvik.Step")
};

/// A list of steps and a step index that nothing advances.
class SequencePlayer : public InstanceBehaviour {
    ENGINE_COMPONENT(SequencePlayer, "Tarvik.SequencePlayer")
public:
    std::vector<Engine::Ref<Step>> Steps;
    bool Loop = false;

    void Reflect(Engine::FieldVisitor& visitor) override {
        InstanceBehaviour::Reflect(visitor);
        visitor.Field("Steps", Steps);
        visitor.Field("Loop", Loop);
    }

private:
    int StepMode() const { return _stepIndex; }
    /// Keeps a value below the number of steps, and 0 otherwise.
    void SetStepMode(int value) { _stepIndex = value < static_cast<int>(Steps.size()) ? value : 0; }
    int _stepIndex = 0;
};

} // namespace Tarvik
