/*
 * Builds a placeholder advertisement from scene objects and ends it by timer or click. Open makes
 * a root canvas, a cover stretched over it and a card with three texts, then puts this component
 * on the cover. Update counts the time down and OnPointerClick cuts it short; both go through
 * Close, which takes the whole tree away before it runs the close action.
 */
#include "platform/ads/AdPlaceholder.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Engine {

namespace {
Text* AddText(Scene& scene, GameObject* parent, const char* name, std::string text, float size, Vector2 at,
              Color color) {
    GameObject* object = scene.CreateGameObject(name, parent->transform());
    // The box is 1.6 times the font size high, so size 96 gets a height of 153.6.
    object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {1000, size * 1.6f}, at);
    auto* label = object->AddComponent<Text>();
    label->SetText(std::move(text));
    label->Style.Size = size;
    label->Style.Alignment = TextAlignment::Center;
    label->Tint = color;
    return label;
}
} // namespace

AdPlaceholder* AdPlaceholder::Open(Scene& scene, const std::string& adUnitId, float seconds,
                                   std::function<void()> onClosed) {
    GameObject* root = scene.CreateGameObject("Advertisement");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SortOrder = SortOrder;

    GameObject* cover = scene.CreateGameObject("Cover", root->transform());
    cover->AddComponent<RectTransform>()->Stretch();
    cover->AddComponent<Image>()->Tint = {0.08f, 0.1f, 0.16f, 0.96f};

    GameObject* card = scene.CreateGameObject("Card", cover->transform());
    card->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {900, 900});
    SpriteShape shape;
    shape.Width = shape.Height = 96;
    shape.Radius = 40;
    shape.Fill = {0.98f, 0.75f, 0.2f};
    shape.HasGradient = true;
    shape.Bottom = {0.95f, 0.45f, 0.15f};
    auto* cardImage = card->AddComponent<Image>();
    cardImage->SetSprite(Sprite::FromShape(shape));
    // Sliced drawing lets the 96-unit shape fill the 900-unit card without stretching its rounded
    // corners.
    cardImage->Type = ImageType::Sliced;

    AddText(scene, card, "Title", "Advertisement", 96, {0, 200}, {0.15f, 0.08f, 0.05f});
    AddText(scene, card, "Unit", adUnitId, 36, {0, 60}, {0.3f, 0.18f, 0.1f});
    AddText(scene, card, "Hint", "Tap to close", 48, {0, -250}, {0.15f, 0.08f, 0.05f});

    auto* placeholder = cover->AddComponent<AdPlaceholder>();
    // A negative time becomes 0, so the first Update closes the placeholder.
    placeholder->_remaining = seconds > 0 ? seconds : 0;
    placeholder->_onClosed = std::move(onClosed);
    return placeholder;
}

void AdPlaceholder::Update() {
    if (_closed) return;
    // Unscaled time keeps the countdown going while the game's time scale is 0.
    _remaining -= Time::UnscaledDeltaTime();
    if (_remaining <= 0) Close();
}

void AdPlaceholder::OnPointerClick(const PointerEventData&) {
    Close();
}

void AdPlaceholder::Close() {
    if (_closed) return;
    // Set before anything else, so a Close from OnDestroy or from the close action itself returns
    // at once.
    _closed = true;
    // This component sits on the cover, so the canvas above it has to be reached through the root.
    Transform* root = transform()->Root();
    root->gameObject()->SetActive(false);
    gameObject()->GetScene().Destroy(root->gameObject());
    // Moved into a local, so the action no longer depends on this component's field while it runs.
    if (auto done = std::move(_onClosed)) {
        try {
            done();
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in an advertisement's close action: ") + error.what());
        }
    }
}

// When the scene is quitting, the close action is dropped.
void AdPlaceholder::OnDestroy() {
    // Torn down with its scene before it closed: whoever waits still hears of the close.
    if (!_closed && !gameObject()->GetScene().Quitting()) Close();
}

} // namespace Engine

ENGINE_REGISTER(Engine::AdPlaceholder)
