#include "ui/ArabicFixer.h"

#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace Tarvik {

void ArabicFixer::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::A)) return;
    // The right-to-left fix this was made for has no package here: the text is looked up and left as it is.
    [[maybe_unused]] const Engine::Text* text = GetComponent<Engine::Text>();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::ArabicFixer)
