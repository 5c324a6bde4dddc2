#pragma once
#include "platform/serializer/ScriptableAsset.h"

#include <cstdint>
#include <string>

namespace Tarvik {

class GameManager;

/// Base of the game's data assets (building and island data): data asset files of the resource folder whose
/// stored fields the derived assets describe.
class CustomScriptable : public Engine::ScriptableAsset {
public:
    Tarvik::GameManager* GameManager() const;
    /// A number unique to this asset in the run, as decimal text.
    std::string InstanceID() const;
    std::string SaveId(const std::string& plus) const { return InstanceID() + plus; }

protected:
    float _Timer = 0;
    uint8_t _Counter = 0;

private:
    mutable int _id = 0;
};

} // namespace Tarvik
