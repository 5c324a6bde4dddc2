#include "SerializerTestTypes.h"

#include "platform/scene/GameObject.h"

namespace SerializerTest {

void Linker::OnEnable() {
    ++Enables;
    PositionAtEnable = transform()->Position();
    RotationAtEnable = transform()->Rotation();
    OutsideAliveAtEnable = static_cast<bool>(Outside);
}

std::string ResourceRoot() {
    return std::string(TARVIK_TEST_DATA) + "/serializer/Resources";
}

} // namespace SerializerTest

ENGINE_REGISTER(SerializerTest::Linker)
ENGINE_REGISTER(SerializerTest::Everything)
ENGINE_REGISTER_ASSET(SerializerTest::Settings)
