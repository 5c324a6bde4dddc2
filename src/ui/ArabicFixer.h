#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/scene/Reflection.h"

#include <vector>

namespace Tarvik {

/// A spare text component: it keeps a list of expected texts that nothing reads, and when the A key goes down it
/// looks up its own object's text and does nothing with it. Main thread only.
class ArabicFixer : public InstanceBehaviour {
    ENGINE_COMPONENT(ArabicFixer, "Tarvik.ArabicFixer")
public:
    /// Set in the editor; not read.
    std::vector<Engine::Ref<Engine::Component>> ExpectedTexts;

    void Reflect(Engine::FieldVisitor& visitor) override { visitor.Field("ExpectedTexts", ExpectedTexts); }

protected:
    void Update() override;
};

} // namespace Tarvik
