#include "core/IdBase.h"

#include "platform/engine/Random.h"
#include "platform/engine/Reflection.h"

namespace Tarvik {

void IdBase::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Id", Id);
}

void IdBase::SetId() {
    Id = Engine::Random::NewGuid();
}

} // namespace Tarvik
