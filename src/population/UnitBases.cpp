/*
 * Holds what units have in common: finding the visible part, keeping the roll at zero, resetting
 * the animator and laying a path to travel. Copies are reused, so each Awake stores the speed the
 * template came with and the matching initialise method restores it at every use. The setters act
 * on the part or animator found last and do nothing before one is found, so initialising has to
 * come first.
 */
#include "population/UnitBases.h"

#include "core/TransformTools.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineController.h"
#include "population/BendraPath.h"
#include "population/PathIE.h"
#include "population/PathManager.h"
#include "population/WaypointSystem.h"
#include "population/WaypointTools.h"

namespace Tarvik {

void SubMainBase::InitializeSubMain() {
    _subMain = TransformTools::FindDeepChild(transform(), "SubMain");
}

void SubMainBase::SetSubMainActive(bool active) {
    if (_subMain) _subMain->gameObject()->SetActive(active);
}

// Only z is replaced; pitch and yaw are written back as read, so a unit can still climb and turn
// along its path.
void SubMainBase::FixedUpdate() {
    if (!_enableFixZRot) return;
    const Engine::Vector3 euler = transform()->EulerAngles();
    transform()->SetEulerAngles({euler.x, euler.y, 0.0f});
}

void SubMainBase::SubMainLocX(float value) {
    if (_subMain) TransformTools::LocX(_subMain.Get(), value);
}

void SubMainBase::SubMainLocY(float value) {
    if (_subMain) TransformTools::LocY(_subMain.Get(), value);
}

void AnimationBase::Awake() {
    // A copy wakes once, with the template's stored speed; later uses of the copy start from it again.
    InitializeSubMain();
    // Without a visible part or an animator the stored speed stays at its default of 1.
    if (_subMain)
        if (auto* animator = _subMain->gameObject()->GetComponentInChildren<Engine::Animator>(true))
            _templateSpeed = animator->Speed();
}

// Clears what SetAnimation and SetSpeed left behind, so both must be called after this method, not
// before it.
void AnimationBase::InitializeAnimation() {
    InitializeSubMain();
    _animator = _subMain ? _subMain->gameObject()->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (!_animator) return;
    _animator->ClearParameters();
    _animator->SetSpeed(_templateSpeed);
}

void AnimationBase::SetAnimation(AnimationType animationType) {
    // The enum's number is what reaches the animator, so renumbering AnimationType changes the
    // value "Index" receives.
    if (_animator) _animator->SetInteger("Index", static_cast<int>(animationType));
}

void AnimationBase::SetSpeed(float speed) {
    if (_animator) _animator->SetSpeed(speed);
}

void WanderBase::Reflect(Engine::FieldVisitor& visitor) {
    SubMainBase::Reflect(visitor);
    visitor.Field("SplineController", SplineController);
}

void WanderBase::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!SplineController) fieldNames.emplace_back("SplineController");
}

// Taken at wake because the speed timers of UnitHelper later overwrite the controller's Speed,
// after which the template's value could not be read back from it.
void WanderBase::Awake() {
    if (SplineController) _templateSpeed = SplineController->Speed;
}

void WanderBase::InitializeWander(WaypointType waypointType, Engine::Transform* point) {
    InitializeSubMain();
    Engine::SplineController* controller = SplineController.Get();
    if (controller) {
        // Switched off before the object becomes active, so the controller cannot run on along its
        // previous spline while the new path is laid. The early returns below leave it off.
        controller->SetEnabled(false);
        controller->Speed = _templateSpeed;
    }
    gameObject()->SetActive(true);
    if (!controller) return;
    auto* paths = PathManager();
    BendraPath* path = paths ? paths->GetBendraPath(*controller) : nullptr;
    // Stored before the test, so a failed lookup also replaces the path remembered from an earlier
    // use.
    _bendraPath = path;
    if (!path || !path->BendraSpline) return;
    const Engine::Vector3 start = transform()->Position();
    // paths cannot be null here, since a null one gives a null path and has already returned. A
    // given point wins over the network's far waypoint.
    const Engine::Vector3 goal = point ? point->Position() : paths->GetFarPosFromWaypointSystem(waypointType, start);
    Map* map = MapManager()->CurrentMap.Get();
    WaypointSystem* network = map && map->PathIE ? (*map->PathIE)[waypointType] : nullptr;
    if (network) WaypointTools::SetBendra(*path->BendraSpline, *network, start, goal);
    path->BendraSpline->SetType(Engine::SplineType::CatmullRom);
    controller->SetSpline(path->BendraSpline.Get());
    // Comes last, once the spline has its points and type and the controller has been given it;
    // started earlier, the unit could set off on an unfinished path.
    path->SetControllerState(true);
}

void SkinnedBase::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("MeshRenderer", MeshRenderer);
}

void SkinnedBase::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!MeshRenderer) fieldNames.emplace_back("MeshRenderer");
}

void SkinnedBase::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (MeshRenderer) MeshRenderer->SetSharedMaterial(std::move(material));
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AnimationBase)
ENGINE_REGISTER(Tarvik::SkinnedBase)
