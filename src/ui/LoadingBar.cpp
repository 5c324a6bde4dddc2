#include "ui/LoadingBar.h"

#include "platform/serializer/SceneManager.h"
#include "platform/tween/Tween.h"

void LoadingBar::Start() {
    // A bar without its image was reported when the scene loaded; the game still has to start.
    if (Engine::Image* fill = FillImg.Get()) {
        Engine::Ref<Engine::Image> image = fill;
        Engine::Tween::To([image] { return image ? image->FillAmount() : 1.0f; },
                          [image](float amount) {
                              if (image) image->SetFillAmount(amount);
                          },
                          1.0f, 2.0f, fill);
    }
    Load();
}

void LoadingBar::Load() {
    Engine::SceneManager::LoadSceneAsync(sceneToLoad);
}

ENGINE_REGISTER(LoadingBar)
