#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/OperationTable.h"

#include <stop_token>

namespace Tarvik {

/// Shows a confetti effect (a camera object and a particle object) for one second of wall-clock time.
/// Main thread only; the wait runs on the main loop's task scheduler.
class FxManager : public InstanceBehaviour {
    ENGINE_COMPONENT(FxManager, "Tarvik.FxManager")
public:
    /// Shown with the confetti and hidden after it.
    Engine::Ref<Engine::GameObject> Camera;
    /// The confetti particle effect.
    Engine::Ref<Engine::GameObject> Particle;

    /// Shows Camera and Particle at once; one wall-clock second later hides Particle, then Camera. A second call
    /// within that second does not extend the first: each call hides both at its own second.
    void ShowConfetti();

    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;
    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void OnDestroy() override { _stop.request_stop(); }
    void OnApplicationQuit() override { _stop.request_stop(); }

private:
    static Engine::Task HideAfterASecond(Engine::Ref<FxManager> self, std::stop_token token);

    std::stop_source _stop;
};

} // namespace Tarvik
