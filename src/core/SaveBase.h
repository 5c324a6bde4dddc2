#pragma once
#include "core/Checkpoint.h"
#include "core/IdBase.h"
#include "core/SavedKey.h"

namespace Tarvik {

/// An identified component with two saved values, "Activated" + Id and "Counter" + Id: loaded when enabled,
/// saved when disabled and at every checkpoint. Writing the properties does not save.
class SaveBase : public IdBase, public ICheckpointSaver {
public:
    bool Activated() const { return _activated; }
    void SetActivated(bool value) { _activated = value; }
    int Counter() const { return _counter; }
    void SetCounter(int value) { _counter = value; }

    /// Saves "Counter" + Id, then "Activated" + Id.
    void SaveState() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _counter = 0;
    bool _activated = false;
    SavedKey _counterKey{"Counter", ""};
    SavedKey _activatedKey{"Activated", ""};
};

} // namespace Tarvik
