#pragma once
#include "core/MonoSingleton.h"
#include "platform/math/Color.h"

namespace Tarvik {

/// Starts the game on its first frame: frame rate, panel set, and one second of game time later the current
/// island. Main thread only.
class GameManager : public MonoSingleton<GameManager> {
    ENGINE_COMPONENT(GameManager, "Tarvik.GameManager")
public:
    /// Set in the editor; nothing reads it.
    Engine::Color Color;

    /// Game time between the first frame and the first island.
    static constexpr float StartDelay = 1.0f;

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
};

} // namespace Tarvik
