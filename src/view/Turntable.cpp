/*
 * Spins the object by the pointer axis plus a damped remainder kept from the last release.
 */
#include "view/Turntable.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Transform.h"

#include <limits>

namespace Tarvik {

void Turntable::Update() {
    if (!turnable) return;
    Engine::Transform* own = transform();
    const float y = own->LocalEulerAngles().y;
    mouseX = Engine::Input::GetAxis("Mouse X");
    smoothCalc = Engine::Mathf::SmoothDamp(smoothCalc, 0, smoothRef, 1, std::numeric_limits<float>::infinity(),
                                           Engine::Time::DeltaTime());
    // While the button is held, the remainder is zeroed and only the live axis turns the object.
    // The release test comes second, so its value wins and is damped from the next frame on.
    if (Engine::Input::GetButton("Fire1")) smoothCalc = 0;
    if (Engine::Input::GetButtonUp("Fire1")) smoothCalc = mouseX;
    own->SetLocalEulerAngles({0, y - (mouseX + smoothCalc), 0});
}

void Turntable::Operations(Engine::OperationTable& table) {
    table.Add("SetTurnable", &Turntable::SetTurnable);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Turntable)
