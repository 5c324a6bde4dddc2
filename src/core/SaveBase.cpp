/*
 * Ties two saved values to the enabled span of a component.
 */
#include "core/SaveBase.h"

#include "platform/save/SaveStore.h"

namespace Tarvik {

void SaveBase::OnEnable() {
    auto& store = Engine::SaveStore::Current();
    _activated = store.LoadBool("Activated" + Id, false);
    _counter = store.LoadInt("Counter" + Id, 0);
    // Enlisted only after loading, so a checkpoint cannot write the defaults over the stored
    // values.
    Checkpoint::Current().Enlist(*this);
}

void SaveBase::OnDisable() {
    // Saves the last changes before leaving the checkpoint.
    SaveState();
    Checkpoint::Current().Leave(*this);
}

void SaveBase::SaveState() {
    auto& store = Engine::SaveStore::Current();
    store.SaveInt(_counterKey.For(Id), _counter);
    store.SaveBool(_activatedKey.For(Id), _activated);
}

} // namespace Tarvik
