#include "platform/ui/Text.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(TextTest, AUiTextMeasuresAndWrapsInItsRectangleInCanvasUnits) {
    FontLibrary::SetSource(nullptr);
    Camera::SetScreenSize(540, 960);
    Scene scene;
    ScopedCurrentScene current{scene};
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddComponent<Canvas>();
    GameObject* object = scene.CreateGameObject("Title", root->transform());
    object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 100});
    auto* text = object->AddComponent<Text>();
    text->Style.Size = 50;
    text->SetText("Ice Cream Shop");
    EXPECT_FALSE(text->RaycastTarget) << "texts take no input unless asked";

    // The screen is half the reference, but canvas units stay the same: 14 letters of 30 units.
    EXPECT_NEAR(text->PreferredSize().x, 420, 1e-3f);
    EXPECT_NEAR(text->PreferredSize().y, 50, 1e-3f);
    text->Style.Wrap = true;
    EXPECT_NEAR(text->PreferredSize().x, 270, 1e-3f);
    EXPECT_NEAR(text->PreferredSize().y, 110, 1e-3f);
    EXPECT_EQ(text->Layout().Lines.size(), 2u);
}

} // namespace
