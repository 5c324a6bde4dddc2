#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace Engine {

/// Whether a re-parented transform keeps its place in the world or its local values.
enum class Placement { KeepWorld, KeepLocal };

/// Position, rotation and scale of a scene object, relative to its parent, and the ordered list of its children.
/// Every object has exactly one; it is never destroyed apart from its object.
class Transform final : public Component {
    ENGINE_COMPONENT(Transform, "Engine.Transform")
public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    /// Euler angles in degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The world scale as far as a scale can be read off a chain of rotated parents.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    /// A point from this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    /// Rotates by Euler angles in local space.
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Quaternion::Euler(degrees)); }
    /// Turns the forward axis toward a world point.
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());

    Transform* Parent() const { return _parent; }
    /// Re-parents; null makes it a root. Refused (with an error) when the new parent lies below this transform.
    void SetParent(Transform* parent, Placement placement = Placement::KeepWorld);
    Transform* Root();
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    /// The direct child with this exact name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    /// The local-to-world matrix parts, computed from the chain of parents.
    void WorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
        // Here, so that callers on a hot path (spline sampling) see through it for a root.
        position = _localPosition;
        rotation = _localRotation;
        scale = _localScale;
        for (const Transform* at = _parent; at; at = at->_parent) {
            position = at->_localPosition + at->_localRotation * Vector3::Scale(at->_localScale, position);
            rotation = at->_localRotation * rotation;
            scale = Vector3::Scale(at->_localScale, scale);
        }
    }

private:
    friend class GameObject;
    friend class Scene;
    void Moved();

    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace Engine
