/*
 * Rigs enter and leave a list through Add and Remove, and once per late frame the leading one
 * poses itself and passes its pose and lens to the main camera. The leader is found afresh on each
 * call, so a changed Priority counts at once.
 */
#include "platform/vcam/CameraBrain.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/vcam/VirtualCamera.h"

#include <algorithm>

namespace Engine {

CameraBrain::CameraBrain(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(Phase::LateFrame, [this] { Apply(); });
}

CameraBrain::~CameraBrain() {
    _scene.RemoveHook(_hook);
}

void CameraBrain::Add(VirtualCamera* rig) {
    // Adding a listed rig again only renews its order: of two equal rigs numbered 1 and 2 the
    // second leads, until the first is added again and gets 3.
    rig->_enabledOrder = ++_enableCounter;
    if (std::find(_rigs.begin(), _rigs.end(), rig) == _rigs.end()) _rigs.push_back(rig);
}

void CameraBrain::Remove(VirtualCamera* rig) {
    std::erase(_rigs, rig);
}

VirtualCamera* CameraBrain::ActiveCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* rig : _rigs) {
        if (!IsAlive(rig)) continue;
        if (!best || rig->Priority > best->Priority ||
            (rig->Priority == best->Priority && rig->_enabledOrder > best->_enabledOrder))
            best = rig;
    }
    return best;
}

void CameraBrain::Apply() {
    VirtualCamera* rig = ActiveCamera();
    if (!rig) return;
    // The rig must move before its transform is read below, or the camera would get its previous
    // pose.
    rig->UpdatePose();
    ScopedCurrentScene current(_scene);
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->transform()->SetPositionAndRotation(rig->transform()->Position(), rig->transform()->Rotation());
    camera->Orthographic = rig->Lens.Orthographic;
    camera->OrthographicSize = rig->Lens.OrthographicSize;
    camera->FieldOfView = rig->Lens.FieldOfView;
    camera->NearClipPlane = rig->Lens.NearClipPlane;
    camera->FarClipPlane = rig->Lens.FarClipPlane;
}

} // namespace Engine
