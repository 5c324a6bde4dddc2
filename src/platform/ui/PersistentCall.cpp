/*
 * Checks a stored call against the operations its target lists, and makes the call when the
 * matching trigger arrives. Mismatch does the comparison for both the load check and Awake; Awake
 * keeps the verdict in _fits, without which Fire does nothing. Update polls the key, while the
 * pointer and start handlers hand their trigger straight to Fire.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputTypes.h"

namespace Engine {
namespace {
bool IsPointerTrigger(CallTrigger trigger) {
    return trigger == CallTrigger::PointerDown || trigger == CallTrigger::PointerExit || trigger == CallTrigger::Click;
}

const char* KindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::Number:
        return "Number";
    case ArgumentKind::Bool:
        return "Bool";
    case ArgumentKind::Vector:
        return "Vector";
    case ArgumentKind::Ref:
        return "Ref";
    case ArgumentKind::Refs:
        return "Refs";
    }
    return "?";
}
} // namespace

// Returns the first failure found, so the order matters: the entry must exist before its event
// flag and parameters are read.
std::string PersistentCall::Mismatch() const {
    Component* target = Target.Get();
    if (!target) return "no target";
    OperationTable table;
    target->Operations(table);
    const OperationTable::Entry* entry = table.Find(Operation);
    if (!entry) return target->GetType().Name + " has no operation \"" + Operation + "\"";
    // Start and KeyDown reach Fire with a null event, so an operation that needs one cannot be
    // bound to them.
    if (entry->TakesEvent && !IsPointerTrigger(Trigger))
        return Operation + " takes a pointer event, which only pointer triggers give";
    if (Trigger == CallTrigger::KeyDown && !KeyFromName(Key)) return "no key named \"" + Key + "\"";
    // The counts must agree before the loop, which indexes Parameters by the position in
    // Arguments.
    if (entry->Parameters.size() != Arguments.size())
        return Operation + " takes " + std::to_string(entry->Parameters.size()) + " arguments, not " +
               std::to_string(Arguments.size());
    for (std::size_t i = 0; i < Arguments.size(); ++i)
        if (Arguments[i].Kind != entry->Parameters[i])
            return "argument " + std::to_string(i) + " of " + Operation + " is not a " + KindName(entry->Parameters[i]);
    return {};
}

std::optional<DataFault> PersistentCall::CheckLoadedData() const {
    // Mismatch would answer "no target" here and so refuse the file.
    if (!Target) return std::nullopt;
    std::string why = Mismatch();
    if (why.empty()) return std::nullopt;
    return DataFault{"Operation", "cannot call " + Operation + ": " + why};
}

void PersistentCall::Awake() {
    const std::string why = Mismatch();
    _fits = why.empty();
    if (!_fits) Log::Error(Name() + ": Engine.PersistentCall cannot call " + Operation + ": " + why);
}

void PersistentCall::Update() {
    if (Trigger != CallTrigger::KeyDown) return;
    if (auto key = KeyFromName(Key); key && Input::GetKeyDown(*key)) Fire(CallTrigger::KeyDown, nullptr);
}

void PersistentCall::Fire(CallTrigger trigger, const PointerEventData* event) {
    // The handlers report whatever reaches the object; a Click binding drops the PointerDown that
    // comes before it here.
    if (trigger != Trigger || !_fits) return;
    // The target is fetched again because it may have gone since Awake.
    Component* target = Target.Get();
    if (!target) return;
    OperationTable table;
    target->Operations(table);
    if (const OperationTable::Entry* entry = table.Find(Operation))
        entry->Invoke(*target, OperationTable::Call{Arguments, event});
}

void PersistentCall::Reflect(FieldVisitor& visitor) {
    visitor.Field("Trigger", Trigger);
    visitor.Field("Key", Key);
    visitor.Field("Target", Target);
    visitor.Field("Operation", Operation);
    visitor.Field("Arguments", Arguments);
}

} // namespace Engine

ENGINE_REGISTER(Engine::PersistentCall)
