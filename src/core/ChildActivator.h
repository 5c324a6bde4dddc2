#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// Switches the direct children of its object on or off, in sibling order; grandchildren keep their own flags.
class ChildActivator : public InstanceBehaviour {
    ENGINE_COMPONENT(ChildActivator, "Tarvik.ChildActivator")
public:
    void Activate() { SetChildren(true); }
    void DeActivate() { SetChildren(false); }

private:
    void SetChildren(bool active);
};

} // namespace Tarvik
