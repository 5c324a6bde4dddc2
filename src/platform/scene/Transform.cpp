/*
 * Computes world placement by walking up the parent links on each call, as only local values are
 * stored. World setters work the other way: they express the wanted pose in the parent's space and
 * keep the result as local values. Re-parenting swaps the entry between a parent's child list and
 * the scene's root list, restores the pose if asked, and hands the resulting activation changes to
 * the scene last.
 */
#include "platform/scene/Transform.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(Transform)

// Every write to the local values or the parent goes through here, so that whoever caches world poses (the
// physics broad phase) can tell "nothing moved" from one number.
void Transform::Moved() {
    ++gameObject()->GetScene()._transformChanges;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Moved();
}
void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.Normalized();
    Moved();
}
void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Moved();
}

Vector3 Transform::Position() const {
    Vector3 position, scale;
    Quaternion rotation;
    WorldPose(position, rotation, scale);
    return position;
}

// Parents multiply from the left while the loop climbs, so the transform's own rotation applies
// first and the root's last; quaternion products do not commute, so the order matters.
Quaternion Transform::Rotation() const {
    Quaternion rotation = _localRotation;
    for (const Transform* at = _parent; at; at = at->_parent)
        rotation = at->_localRotation * rotation;
    return rotation;
}

// Multiplies scales axis by axis and ignores rotations: under a parent scaled (2, 1, 1), a unit
// child turned 90 degrees about Z still reports (2, 1, 1).
Vector3 Transform::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* at = _parent; at; at = at->_parent)
        scale = Vector3::Scale(at->_localScale, scale);
    return scale;
}

// Where a parent's scale is zero on an axis, the local value there becomes 0, so the requested
// world position is not reached on that axis.
void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    Moved();
}

// Solves parent * local = world for local, hence the inverse on the left.
void Transform::SetRotation(Quaternion rotation) {
    _localRotation =
        _parent ? (Quaternion::Inverse(_parent->Rotation()) * rotation).Normalized() : rotation.Normalized();
    Moved();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

namespace {
// Divides per axis and gives 0 where the scale is 0, which keeps infinities and NaN out of the
// local values: (6, 5, 4) by (2, 0, 4) gives (3, 0, 1).
Vector3 SafeInverseScale(Vector3 v, Vector3 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0.0f, scale.y != 0 ? v.y / scale.y : 0.0f,
            scale.z != 0 ? v.z / scale.z : 0.0f};
}
} // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 position, scale;
    Quaternion rotation;
    WorldPose(position, rotation, scale);
    return position + rotation * Vector3::Scale(scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo each level from the root down, so non-uniform parent scales invert exactly like they compose.
    std::vector<const Transform*> chain;
    for (const Transform* at = this; at; at = at->_parent)
        chain.push_back(at);
    // Without rotations, a root at x = 10 with scale 2 and a child at x = 1 with scale 1 take
    // world x = 14 to (14 - 10) / 2 = 2, then to 2 - 1 = 1.
    Vector3 point = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* at = *it;
        point =
            SafeInverseScale(Quaternion::Inverse(at->_localRotation) * (point - at->_localPosition), at->_localScale);
    }
    return point;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 direction = worldPoint - Position();
    // A point closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::SetParent(Transform* parent, Placement placement) {
    if (parent == _parent) return;
    // A cycle of parents would make the loops that climb to the root run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot parent '" + Name() + "' under its own descendant '" + parent->Name() + "'");
        return;
    }
    Vector3 position, scale;
    Quaternion rotation;
    // Read before the links change, because WorldPose climbs through _parent.
    if (placement == Placement::KeepWorld) WorldPose(position, rotation, scale);

    Scene& scene = gameObject()->GetScene();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        scene.RemoveRoot(gameObject());
    }
    _parent = parent;
    Moved();
    if (_parent)
        _parent->_children.push_back(this);
    else
        scene.AddRoot(gameObject());

    // The scale is written directly, but the two setters below count the change. They need the new
    // _parent in place, since they convert into its space.
    if (placement == Placement::KeepWorld) {
        if (_parent) {
            Vector3 parentScale = _parent->LossyScale();
            _localScale = SafeInverseScale(scale, parentScale);
        } else {
            _localScale = scale;
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    // Left until links and pose are final, so that whatever the activation change runs finds the
    // transform in its new place.
    std::vector<GameObject*> changed;
    gameObject()->UpdateActiveInHierarchy(changed);
    scene.ApplyActivationChanges(changed);
}

Transform* Transform::Root() {
    Transform* at = this;
    while (at->_parent)
        at = at->_parent;
    return at;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : _children)
        if (child->Name() == name) return child;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : gameObject()->GetScene().RootTransforms();
    auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        gameObject()->GetScene().SetRootIndex(gameObject(), index);
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D. Clamping
    // after the erase makes the shortened size the last valid place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// For a child, the clamp in SetSiblingIndex brings this large index down to the end of the list.
void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// A transform counts as a child of itself, and null is no one's ancestor.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* at = this; at; at = at->_parent)
        if (at == other) return true;
    return false;
}

} // namespace Engine
