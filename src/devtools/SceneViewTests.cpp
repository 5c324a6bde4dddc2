/*
 * Moves transforms, draws a line and casts a ray, mostly from OnDrawGizmos, so these effects come
 * with scene-view drawing. AirlineTest only draws there; its positions change when one of its
 * operations runs. BendraRotTest writes to its transform during the draw itself.
 * DirectionPositionTest and RaycastTest look up the main camera at each call and do nothing
 * without one.
 */
#include "devtools/SceneViewTests.h"

#include "core/TransformTools.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/OperationTable.h"

namespace Tarvik {

void AirlineTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("t0", t0);
    visitor.Field("t1", t1);
}

void AirlineTest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!t0) fieldNames.push_back("t0");
    if (!t1) fieldNames.push_back("t1");
}

void AirlineTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &AirlineTest::Do);
    table.Add("Initialize", &AirlineTest::Initialize);
}

void AirlineTest::Initialize() {
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    Engine::Vector3 direction(x, 0, z);
    // Normalizing makes the distance independent of the draw: x 0.3 and z 0.4 have length 0.5 and
    // become (0.6, 0, 0.8), which puts t0 at (60, 0, 80) and t1 at (-60, 0, -80). The length check
    // avoids dividing by almost zero.
    direction = direction.Magnitude() > 0.00001f ? direction.Normalized() : Engine::Vector3();
    // Each end is set on its own, so one unset reference does not stop the other from moving.
    if (t0) t0->SetPosition(direction * 100.0f);
    if (t1) t1->SetPosition(direction * -100.0f);
}

void AirlineTest::Do() {
    Initialize();
}

void AirlineTest::OnDrawGizmos() {
    if (t0 && t1) Engine::Debug::DrawLine(t0->Position(), t1->Position());
}

void BendraRotTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("subMain", subMain);
}

void BendraRotTest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!subMain) fieldNames.push_back("subMain");
}

void BendraRotTest::OnDrawGizmos() {
    if (!subMain) return;
    // All three angles are read first because the setter takes them together; x and y go back as
    // they were read.
    const Engine::Vector3 euler = subMain->EulerAngles();
    subMain->SetEulerAngles({euler.x, euler.y, 0});
}

void DirectionPositionTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("source", source);
    visitor.Field("distance", distance);
}

void DirectionPositionTest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!source) fieldNames.push_back("source");
}

Engine::Transform* DirectionPositionTest::target() const {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->transform() : nullptr;
}

void DirectionPositionTest::SetPos() {
    if (!source || !target()) return;
    // The position is worked out once per call, so a camera or source that moves later has no
    // effect until SetPos runs again. With the camera looking along (0, 0, 1), a source at (0, 0,
    // 10) and distance 4 give (0, 0, 6).
    transform()->SetPosition(TransformTools::RotationalPosition(source.Get(), target(), distance));
}

void RaycastTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("layerMask", layerMask);
}

void RaycastTest::OnDrawGizmos() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // A zero direction would cast nothing; the camera's own view direction is what a tester points.
    ray.Origin = camera->transform()->Position();
    ray.Direction = camera->transform()->Forward();
    // The ray must be filled before this call, and hit is read only after a successful cast, since
    // it is a member that lives on between draws.
    if (Engine::Physics::Raycast(gameObject()->GetScene(), ray, 500.0f, static_cast<Engine::LayerMask>(layerMask), hit))
        if (const Engine::GameObject* object = hit.Object()) Engine::Log::Info(object->Name());
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AirlineTest)
ENGINE_REGISTER(Tarvik::BendraRotTest)
ENGINE_REGISTER(Tarvik::DirectionPositionTest)
ENGINE_REGISTER(Tarvik::RaycastTest)
