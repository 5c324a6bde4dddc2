/*
 * Generates the identity text and hands it to the field visitor.
 */
#include "core/IdBase.h"

#include "platform/base/Random.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void IdBase::Reflect(Engine::FieldVisitor& visitor) {
    // Base fields are visited first, so they precede Id.
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Id", Id);
}

void IdBase::SetId() {
    Id = Engine::Random::NewGuid();
}

} // namespace Tarvik
