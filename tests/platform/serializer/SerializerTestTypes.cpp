/*
 * Holds the out-of-line code of the serializer test types: a snapshot taken at enable, a check
 * that rejects loaded values, and the registrations that tie the types to their names.
 */
#include "SerializerTestTypes.h"

#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace SerializerTest {

void Linker::OnEnable() {
    ++Enables;
    PositionAtEnable = transform()->Position();
    RotationAtEnable = transform()->Rotation();
    OutsideAliveAtEnable = static_cast<bool>(Outside);
}

std::optional<Engine::DataFault> Checked::CheckLoadedData() const {
    // The first problem found wins: 13 throws, and -1 faults "min" even if the child is missing
    // too. An empty NeedsChild skips the lookup.
    if (Min == 13) throw std::runtime_error("unlucky");
    if (Min < 0) return Engine::DataFault{"min", "must not be negative"};
    if (!NeedsChild.empty() && !transform()->Find(NeedsChild))
        return Engine::DataFault{"needsChild", "no child named '" + NeedsChild + "'"};
    return std::nullopt;
}

std::string ResourceRoot() {
    return std::string(TARVIK_TEST_DATA) + "/serializer/Resources";
}

} // namespace SerializerTest

ENGINE_REGISTER(SerializerTest::Linker)
ENGINE_REGISTER(SerializerTest::Everything)
ENGINE_REGISTER(SerializerTest::Checked)
ENGINE_REGISTER_ASSET(SerializerTest::Settings)
