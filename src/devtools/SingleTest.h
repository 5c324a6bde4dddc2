#pragma once
#include "core/MonoSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvik {

/// A single-instance test manager for development scenes: a second one loses its component at wake.
class SingleTest : public MonoSingleton<SingleTest> {
    ENGINE_COMPONENT(SingleTest, "Tarvik.SingleTest")
public:
    std::vector<std::string> vexo;
    /// Shown as a slider from 0 to 10.
    std::int32_t Field = 2;
    std::int32_t A = 0;

    /// Logs "alooo".
    void Vexo();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void Operations(Engine::OperationTable& table) override;
};

} // namespace Tarvik
