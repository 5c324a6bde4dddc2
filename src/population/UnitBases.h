#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "population/AnimationType.h"
#include "population/WaypointType.h"

#include <memory>

namespace Engine {
class Animator;
class Material;
class MeshRenderer;
class SplineController;
class Transform;
} // namespace Engine

namespace Tarvik {

class BendraPath;

/// Base of every unit: finds its visible part "SubMain" and keeps its own object upright (roll 0) at every fixed
/// step while enableFixZRot is set. Small related bases share this file. Main thread only.
class SubMainBase : public InstanceBehaviour {
public:
    /// Whether the roll is forced to 0 at every fixed step; true for every unit kind.
    bool enableFixZRot() const { return _enableFixZRot; }
    void setEnableFixZRot(bool value) { _enableFixZRot = value; }

    /// _subMain becomes the first descendant named "SubMain" (nullptr without one).
    void InitializeSubMain();
    /// Sets enableFixZRot.
    void SetFixRot(bool enabled) { _enableFixZRot = enabled; }
    /// Shows or hides the "SubMain" object; nothing without one.
    void SetSubMainActive(bool active);
    /// The visible part found by the last InitializeSubMain, or nullptr.
    Engine::Transform* SubMain() const { return _subMain.Get(); }

protected:
    void FixedUpdate() override;
    /// Sets one local coordinate of the visible part; a template without "SubMain" skips it.
    void SubMainLocX(float value);
    void SubMainLocY(float value);

    Engine::Ref<Engine::Transform> _subMain;

private:
    bool _enableFixZRot = true;
};

/// A unit part with an animator under its "SubMain".
class AnimationBase : public SubMainBase {
    ENGINE_COMPONENT(AnimationBase, "Tarvik.AnimationBase")
public:
    /// Finds "SubMain" and the first animator in it or below, and starts that animator from the template's
    /// state: parameters forgotten, the speed it woke with, so a reused pool copy does not keep its last use.
    void InitializeAnimation();
    /// The animator's "Index" becomes the type's value; nothing without an animator.
    void SetAnimation(AnimationType animationType);
    /// The animator's playback speed; nothing without an animator.
    void SetSpeed(float speed);
    /// The animator found by the last InitializeAnimation, or nullptr.
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    void Awake() override;

    Engine::Ref<Engine::Animator> _animator;

private:
    float _templateSpeed = 1;
};

/// A unit that travels one of the island's path networks on a spline path of its own.
class WanderBase : public SubMainBase {
public:
    /// The controller that moves this unit; set in the template.
    Engine::Ref<Engine::SplineController> SplineController;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;
    /// Lays the unit's path from where it stands to point (or to a far waypoint of the network) and starts
    /// it. The controller restarts at the template's speed. A unit without a controller or path stays put.
    void InitializeWander(WaypointType waypointType, Engine::Transform* point = nullptr);

private:
    Engine::Ref<Tarvik::BendraPath> _bendraPath;
    float _templateSpeed = 1;
};

/// The look of a character: the renderer whose material is replaced.
class SkinnedBase : public InstanceBehaviour {
    ENGINE_COMPONENT(SkinnedBase, "Tarvik.SkinnedBase")
public:
    /// Set in the template.
    Engine::Ref<Engine::MeshRenderer> MeshRenderer;

    /// The renderer's material becomes material; nothing without a renderer.
    void SetMaterial(std::shared_ptr<Engine::Material> material);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
