/*
 * Hands made-up press and exit events straight to DraggingManager and reads back IsDown and
 * IsDragging, with no frames or input system involved. The press position is the reference from
 * which the exit is judged.
 */
#include "view/DraggingManager.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using Tarvik::DraggingManager;

namespace {

TEST(DraggingManagerTest, AnExitIsADragWhenItLeftMostlyVerticallyAfterAPress) {
    struct Case {
        const char* Name;
        bool Pressed;
        Vector2 Exit;
        const char* TagUnder; // nullptr: nothing under the pointer
        bool Drag;
    };
    // With the press at (100, 100), an exit at (130, 110) moved 30 across and 10 up, and 10 is not
    // below 30 / 3, so it is a drag. At (160, 110) the limit is 20 and the same 10 falls short.
    const Case cases[] = {
        {"10 is not less than 30 / 3", true, {130, 110}, "Untagged", true},
        {"10 is less than 60 / 3", true, {160, 110}, "Untagged", false},
        {"nothing under the pointer", true, {130, 110}, nullptr, true},
        {"over a thumbnail never", true, {100, 200}, "Thumbnail", false},
        {"without a press never", false, {130, 110}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh manager per case is needed because a judged drag stays set and would carry over
        // into the next case.
        Scene scene;
        auto* manager = scene.CreateWithComponent<DraggingManager>("Dragging");
        GameObject* part = scene.CreateGameObject("Part");
        if (c.TagUnder) part->SetTag(c.TagUnder);
        PointerEventData down;
        down.Position = {100, 100};
        if (c.Pressed) manager->OnPointerDown(down, 2);
        EXPECT_EQ(manager->IsDown, c.Pressed);
        PointerEventData exit;
        exit.Position = c.Exit;
        if (c.TagUnder) exit.Hovered = part;
        manager->OnPointerExit(exit);
        EXPECT_EQ(manager->IsDragging, c.Drag);
    }
}

TEST(DraggingManagerTest, CompletingClearsOnlyThePress) {
    Scene scene;
    auto* manager = scene.CreateWithComponent<DraggingManager>("Dragging");
    PointerEventData data;
    data.Position = {0, 0};
    manager->OnPointerDown(data, 0);
    data.Position = {0, 50};
    manager->OnPointerExit(data);
    ASSERT_TRUE(manager->IsDragging);
    manager->CompleteDragging();
    EXPECT_FALSE(manager->IsDown);
    EXPECT_TRUE(manager->IsDragging) << "nothing clears a judged drag";
    data.Position = {500, 0};
    manager->OnPointerExit(data); // a sideways exit later leaves it as it was
    EXPECT_TRUE(manager->IsDragging);
}

} // namespace
