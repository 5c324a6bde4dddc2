#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/OperationTable.h"
#include "platform/ui/PointerEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// When an editor binding calls its operation.
enum class CallTrigger { Start, KeyDown, PointerDown, PointerExit, Click };
ENGINE_ENUM_NAMES(CallTrigger, {{CallTrigger::Start, "Start"},
                                {CallTrigger::KeyDown, "KeyDown"},
                                {CallTrigger::PointerDown, "PointerDown"},
                                {CallTrigger::PointerExit, "PointerExit"},
                                {CallTrigger::Click, "Click"}})

/// An editor binding: calls Operation of Target with the stored Arguments when Trigger happens: before the
/// first frame, when Key goes down, or when the UI event system sends this object a pointer down, exit or click
/// (the event goes first to an operation that takes it). A loaded binding that does not fit its target's operation
/// refuses its scene or template file; one made in code that does not fit is reported when it wakes and never
/// calls. Main thread only.
class PersistentCall final : public Component,
                             public IPointerDownHandler,
                             public IPointerExitHandler,
                             public IPointerClickHandler {
    ENGINE_COMPONENT(PersistentCall, "Engine.PersistentCall")
public:
    CallTrigger Trigger = CallTrigger::Start;
    /// The key of a KeyDown trigger, by name ("A", "Space").
    std::string Key;
    Ref<Component> Target;
    std::string Operation;
    std::vector<CallArgument> Arguments;

    void OnPointerDown(const PointerEventData& data) override { Fire(CallTrigger::PointerDown, &data); }
    void OnPointerExit(const PointerEventData& data) override { Fire(CallTrigger::PointerExit, &data); }
    void OnPointerClick(const PointerEventData& data) override { Fire(CallTrigger::Click, &data); }

    void Reflect(FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (!Target) fieldNames.push_back("Target");
    }

    /// A set target whose operation does not fit refuses the file (an unset one is reported as missing data).
    std::optional<DataFault> CheckLoadedData() const override;

    /// Why this binding cannot call its target, or empty when it fits.
    std::string Mismatch() const;

protected:
    void Awake() override;
    void Start() override { Fire(CallTrigger::Start, nullptr); }
    void Update() override;

private:
    void Fire(CallTrigger trigger, const PointerEventData* event);

    bool _fits = false;
};

} // namespace Engine
