#pragma once
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace Tarvik {

class GameManager;

/// A plain component base with a scratch timer and counter that nothing sets.
class CustomObject : public Engine::Component {
public:
    Tarvik::GameManager* GameManager() const;
    /// The engine's instance id as decimal text.
    std::string InstanceID() const { return std::to_string(GetInstanceID()); }

protected:
    float _Timer = 0;
    uint8_t _Counter = 0;
};

} // namespace Tarvik
