// A small island scene in the game's window, to see the renderer at work and to make the README's picture.
#include "platform/backend/sdl/SdlApp.h"
#include "platform/base/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldImage.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Animator.h"
#include "platform/vcam/OrbitalFollow.h"
#include "platform/vcam/VirtualCamera.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace Engine;

namespace {
// Creates one object, sets its local transform, then gives it a renderer with the named mesh and
// material. Leaving out euler means zero rotation. The renderer is returned so a caller can reach
// the object again through gameObject(), as the worksite does to add its animator.
MeshRenderer* Place(Scene& scene, const char* name, const char* mesh, const char* material, Vector3 position,
                    Vector3 scale, Vector3 euler = {}) {
    GameObject* object = scene.CreateGameObject(name);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    object->transform()->SetLocalEulerAngles(euler);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Fills the scene with a camera, a light, the scenery, a price label and a camera rig. Names may
// repeat: the five houses and nine trees share theirs.
void BuildIsland(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->BackgroundColor = {0.55f, 0.78f, 0.93f};

    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform()->SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->Intensity = 0.85f;

    Place(scene, "Ocean", "Plane", "Materials/Water", {0, -0.6f, 0}, {8, 1, 8});
    Place(scene, "Island", "Cylinder", "Materials/Sand", {0, -0.5f, 0}, {16, 0.25f, 16});
    Place(scene, "Grass", "Cylinder", "Materials/Grass", {0, -0.2f, 0}, {13, 0.12f, 13});
    for (int i = 0; i < 5; ++i) {
        // The angle is in radians: five steps of 1.25 make 6.25, just short of a full turn of
        // about 6.28, so the houses are spread almost evenly. For i = 1 the house lands near x
        // 1.10, z 3.32.
        const float angle = static_cast<float>(i) * 1.25f;
        const Vector3 at(std::cos(angle) * 3.5f, 0, std::sin(angle) * 3.5f);
        Place(scene, "House", "Meshes/House", "Materials/White", at, {1.2f, 1.2f, 1.2f},
              {0, static_cast<float>(i) * 40.0f, 0});
    }
    for (int i = 0; i < 9; ++i) {
        const float angle = static_cast<float>(i) * 0.7f + 0.4f;
        // The radius cycles through 5.0, 5.4 and 5.8, which keeps the trees outside the houses'
        // ring of 3.5. For i = 4 the remainder is 1, giving radius 5.4 at angle 3.2.
        const float radius = 5.0f + static_cast<float>(i % 3) * 0.4f;
        Place(scene, "Tree", "Meshes/Tree", "Materials/White", {std::cos(angle) * radius, 0, std::sin(angle) * radius},
              {1, 1, 1});
    }
    MeshRenderer* site = Place(scene, "Worksite", "Box", "Materials/Wood", {-1.5f, 0.25f, -1.0f}, {1.5f, 0.5f, 1.5f});
    auto* bob = site->gameObject()->AddComponent<Animator>();
    bob->States = {{"Idle", 0, MotionKind::Bob, {0, 1, 0}, 0.1f, 2.0f}};

    GameObject* price = scene.CreateGameObject("Price");
    // Shares the worksite's x and z but is not its child, so moving one means changing the other's
    // position too.
    price->transform()->SetLocalPosition({-1.5f, 1.6f, -1.0f});
    auto* backdrop = price->AddComponent<WorldImage>();
    backdrop->Tint = {0.1f, 0.1f, 0.15f, 0.75f};
    backdrop->Size = {3.2f, 0.9f};
    auto* text = price->AddComponent<WorldText>();
    text->Text = "51,000";
    text->TextColor = {1.0f, 0.86f, 0.3f};
    text->LineHeight = 0.7f;

    GameObject* target = scene.CreateGameObject("Camera Target");
    GameObject* rigObject = scene.CreateGameObject("Island Rig");
    auto* rig = rigObject->AddComponent<VirtualCamera>();
    // The target is never moved here, so the rig follows a fixed point.
    rig->Follow = target->transform();
    rig->Lens.OrthographicSize = 9;
    rig->Lens.NearClipPlane = 0.1f;
    rig->Lens.FarClipPlane = 200;
    auto* orbit = rigObject->AddComponent<OrbitalFollow>();
    orbit->HorizontalAxis.Value = 35;
    orbit->VerticalAxis.Value = 40;
    // Keep the radius between the clip planes of 0.1 and 200 set above.
    orbit->Radius = 60;
}
} // namespace

int main(int argc, char** argv) {
    WindowOptions options;
    options.Title = "Tarvik render sample";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last without its value fails the i + 1 test and ends in the usage
        // message with exit code 2.
        if (argument == "--screenshot" && i + 1 < argc)
            options.ScreenshotPath = argv[++i];
        else if (argument == "--frames" && i + 1 < argc)
            options.ScreenshotFrames = std::stoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: tarvik_render_sample [--screenshot FILE [--frames N]]\n");
            return 2;
        }
    }
    Application::SetTargetFrameRate(60);
    Scene scene("Sample");
    // Declared after the scene, so it is destroyed first, and it stays in force through both
    // building and running.
    ScopedCurrentScene current(scene);
    BuildIsland(scene);
    return SdlApp::Run(scene, options);
}
