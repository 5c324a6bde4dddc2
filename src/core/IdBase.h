#pragma once
#include "core/InstanceBehaviour.h"

#include <string>

namespace Tarvik {

/// A component with a fixed identity text that keys everything it saves: a 36-character GUID made when the
/// component is added in the editor and never changed at run time.
class IdBase : public InstanceBehaviour {
public:
    std::string Id;

    /// Stores a newly generated identifier, as the editor's reset does. Nothing in the game calls it.
    void SetId();
    void Reset() override { SetId(); }
    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
