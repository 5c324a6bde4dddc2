#include "platform/physics/CharacterController.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

ENGINE_REGISTER(CharacterController)

namespace {
// Halving the step this many times leaves the character within a millionth of the step from the contact point.
constexpr int contactSearchSteps = 20;
} // namespace

void CharacterController::Reflect(FieldVisitor& visitor) {
    visitor.Field("center", Center);
    visitor.Field("radius", Radius);
    visitor.Field("height", Height);
    visitor.Field("skinWidth", SkinWidth);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    _flags = CollisionFlags::None;
    Transform* self = transform();
    const Vector3 halfSize(std::max(Radius, 0.0f), std::max(Height, 0.0f) * 0.5f, std::max(Radius, 0.0f));

    std::vector<WorldBox> solids;
    if (const auto* world = gameObject()->GetScene().FindService<PhysicsWorld>()) {
        for (BoxCollider* collider : world->Colliders()) {
            if (collider->IsTrigger || collider->gameObject() == gameObject()) continue;
            solids.push_back(WorldBox::Of(*collider->transform(), collider->Center, collider->Size));
        }
    }

    Vector3 position = self->Position();
    // The space the body sweeps while moving a fraction of a step along one axis is itself an upright box, and
    // it only grows with the fraction; so a search over the fraction finds the first contact even with a box
    // thinner than the step, which testing the end position alone would walk through.
    auto swept = [&](Vector3 step, float fraction) {
        const Vector3 travel = step * fraction;
        const Vector3 reach(std::fabs(travel.x), std::fabs(travel.y), std::fabs(travel.z));
        return WorldBox::Aligned(position + Center + travel * 0.5f, halfSize + reach * 0.5f);
    };

    const Vector3 axes[3] = {Vector3::Right(), Vector3::Forward(), Vector3::Up()};
    const float amounts[3] = {motion.x, motion.z, motion.y};
    for (int i = 0; i < 3; ++i) {
        const float amount = amounts[i];
        if (amount == 0) continue;
        const Vector3 step = axes[i] * amount;
        // Boxes the body already overlaps cannot stop it, or a character placed inside one could never leave.
        const WorldBox start = WorldBox::Aligned(position + Center, halfSize);
        const WorldBox whole = swept(step, 1.0f);
        std::vector<const WorldBox*> blockers;
        for (const WorldBox& solid : solids)
            if (BoxesOverlap(whole, solid, 0) && !BoxesOverlap(start, solid, 0)) blockers.push_back(&solid);
        if (blockers.empty()) {
            position = position + step;
            continue;
        }
        // The search stops a skin short of the contact, so a character resting on a floor never sinks into it
        // through rounding and stays free to walk over it.
        const float skin = std::max(SkinWidth, 0.0f);
        float free = 0, blocked = 1;
        for (int search = 0; search < contactSearchSteps; ++search) {
            const float middle = (free + blocked) * 0.5f;
            const WorldBox body = swept(step, middle);
            const bool hits = std::any_of(blockers.begin(), blockers.end(),
                                          [&](const WorldBox* box) { return BoxesOverlap(body, *box, -skin); });
            (hits ? blocked : free) = middle;
        }
        position = position + step * free;
        if (i < 2)
            _flags = _flags | CollisionFlags::Sides;
        else
            _flags = _flags | (amount < 0 ? CollisionFlags::Below : CollisionFlags::Above);
    }
    self->SetPosition(position);
    _grounded = HasFlag(_flags, CollisionFlags::Below);
    return _flags;
}

} // namespace Engine
