#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/Reflection.h"
#include "platform/serializer/ScriptableAsset.h"

#include <memory>
#include <vector>

namespace Tarvik {

/// A spare data asset: a list of sprites that nothing reads.
class ProgressSO : public Engine::ScriptableAsset {
    ENGINE_ASSET(ProgressSO, "Tarvik.ProgressSO")
public:
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

    void Reflect(Engine::FieldVisitor& visitor) override { visitor.Field("Sprites", Sprites); }
};

} // namespace Tarvik
