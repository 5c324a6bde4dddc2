#include "ui/FxManager.h"

#include "platform/scene/Reflection.h"
#include "platform/tasks/Waits.h"

namespace Tarvik {
namespace {
// Missing effect objects are reported when the scene loads; the effect shows what it has.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* live = object.Get()) live->SetActive(active);
}
} // namespace

void FxManager::ShowConfetti() {
    SetActive(Camera, true);
    HideAfterASecond(this, _stop.get_token());
}

Engine::Task FxManager::HideAfterASecond(Engine::Ref<FxManager> self, std::stop_token token) {
    SetActive(self->Particle, true);
    co_await Engine::WaitRealSeconds(1.0, token);
    // The manager may have gone with its scene while the second ran.
    FxManager* fx = self.Get();
    if (!fx) co_return;
    SetActive(fx->Particle, false);
    SetActive(fx->Camera, false);
}

void FxManager::Reflect(Engine::FieldVisitor& visitor) {
    visitor.Field("Camera", Camera);
    visitor.Field("Particle", Particle);
}

void FxManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!Camera) fieldNames.push_back("Camera");
    if (!Particle) fieldNames.push_back("Particle");
}

void FxManager::Operations(Engine::OperationTable& table) {
    table.Add("ShowConfetti", &FxManager::ShowConfetti);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::FxManager)
