#include "islands/BuildingCanvas.h"

#include "core/BigNumber.h"
#include "core/Decimal.h"
#include "islands/UpImg.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/tween/Tween.h"

namespace Tarvik {

void BuildingCanvas::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("UpImg", UpImg);
    visitor.Field("MoneyMain", MoneyMain);
    visitor.Field("MoneyTmp", MoneyTmp);
}

void BuildingCanvas::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!UpImg) fieldNames.push_back("UpImg");
    if (!MoneyMain) fieldNames.push_back("MoneyMain");
    if (!MoneyTmp) fieldNames.push_back("MoneyTmp");
}

std::optional<Engine::DataFault> BuildingCanvas::CheckLoadedData() const {
    std::vector<std::string> missing;
    MissingEditorData(missing);
    if (missing.empty()) return std::nullopt;
    return Engine::DataFault{missing.front(), "is not set"};
}

void BuildingCanvas::Awake() {
    if (!MoneyMain || !MoneyTmp) return;
    // The island camera keeps one angle, so the figure is turned once and keeps that rotation.
    if (Engine::Camera* camera = Engine::Camera::Main())
        MoneyTmp->transform()->SetRotation(camera->transform()->Rotation());
    Engine::WorldText* text = MoneyTmp.Get();
    seq = Engine::Tween::NewSequence(this);
    // The sequence ends with this canvas, so its start may reach the figure through this; a capture of one
    // pointer also spares every restart a copy of the callback on the heap.
    seq.Append(Engine::Tween::LocalHeight(MoneyMain.Get(), 5.0f, 1.0f).OnStart([this] {
           if (MoneyTmp) MoneyTmp->gameObject()->SetActive(true);
       }))
        .Append(Engine::Tween::To([text] { return text->TextColor.a; }, [text](float a) { text->TextColor.a = a; },
                                  0.0f, 1.0f, text));
    // The sequence is kept after it ends, so every revenue restarts the same one instead of building another.
    seq.SetEase(Engine::Ease::OutSine).SetAutoKill(false).Pause();
}

void BuildingCanvas::Initialize() {
    gameObject()->SetActive(true);
    if (MoneyMain) MoneyMain->gameObject()->SetActive(false);
    if (UpImg) UpImg->Initialize();
}

void BuildingCanvas::ShowRevenue(const Decimal& amount) {
    if (!MoneyMain || !MoneyTmp) return;
    MoneyMain->gameObject()->SetActive(true);
    MoneyTmp->Text = BigNumber::ToBig(amount);
    seq.Restart();
}

void BuildingCanvas::SetStateUpImg(bool active) {
    if (UpImg) UpImg->gameObject()->SetActive(active);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BuildingCanvas)
