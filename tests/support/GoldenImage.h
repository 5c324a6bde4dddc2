#pragma once
// Golden-image checks shared by the rendering tests: draw a scene offscreen and compare it with a stored PNG.
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace GoldenImage {

/// The scene after one frame, drawn at width x height by renderer.
inline Engine::PixelImage Render(Engine::OffscreenRenderer& renderer, Engine::Scene& scene, int width, int height) {
    Engine::Camera::SetScreenSize(width, height);
    Engine::HeadlessRunner runner{scene};
    runner.StepFrames(1);
    Engine::PixelImage image = renderer.Render(scene.Service<Engine::RenderSystem>().LastList(), width, height);
    Engine::Camera::SetScreenSize(540, 960);
    return image;
}

/// Compares image with the golden file (or rewrites it when TARVIK_UPDATE_GOLDEN is set). Another GL driver
/// rounds edges and glyphs a little differently: a tolerance of 24 per channel, and up to 0.5 % of the pixels
/// beyond it with a mean error of at most 2, pass. A failing picture is written next to the temporary folder.
inline void ExpectMatches(const Engine::PixelImage& image, const std::filesystem::path& golden,
                          const std::string& drawnBy) {
    if (std::getenv("TARVIK_UPDATE_GOLDEN")) {
        ASSERT_TRUE(Engine::WritePng(golden.string(), image));
        GTEST_SKIP() << "Golden image written to " << golden.filename() << " with " << drawnBy;
    }
    const auto expected = Engine::ReadPng(golden.string());
    ASSERT_TRUE(expected) << "The golden image is missing; run with TARVIK_UPDATE_GOLDEN=1 to make it";
    ASSERT_EQ(expected->Width, image.Width);
    ASSERT_EQ(expected->Height, image.Height);

    int mismatched = 0;
    double total = 0;
    for (size_t i = 0; i < image.Pixels.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int delta =
                std::abs(static_cast<int>(image.Pixels[i + c]) - static_cast<int>(expected->Pixels[i + c]));
            worst = std::max(worst, delta);
            total += delta;
        }
        if (worst > 24) ++mismatched;
    }
    const double meanError = total / static_cast<double>(image.Pixels.size() / 4 * 3);
    const int allowed = image.Width * image.Height / 200;
    if (mismatched > allowed || meanError > 2.0) {
        const auto actual = std::filesystem::temp_directory_path() / (golden.stem().string() + ".actual.png");
        Engine::WritePng(actual.string(), image);
        ADD_FAILURE() << mismatched << " pixels differ (at most " << allowed << " may), mean error " << meanError
                      << "; the picture drawn by " << drawnBy << " is in " << actual.string();
    }
}

} // namespace GoldenImage
