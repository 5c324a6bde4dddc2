#pragma once
// The game scene on its first island with the pieces of the main road at hand: the worksite, the upgrade
// panel with its rows and buttons, and the upgrade effect.
#include "GameScene.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/SessionGiftManager.h"
#include "islands/WorksiteLocation.h"
#include "islands/WorksiteManager.h"
#include "ui/BuildingUpgradePanel.h"
#include "ui/ParticleManager.h"
#include "ui/UIManager.h"
#include "ui/UpgradeButton.h"
#include "ui/UpgradeParticles.h"
#include "ui/UpgradeRow.h"

#include <string>

class RoadScene : public GameScene {
protected:
    /// Loads the scene with this money saved (a save with money is no first launch, so it stays) and these sites
    /// standing, and steps to the first frame after the island stands. The session gift is taken out of the
    /// scene first, so the money is exactly the saved one.
    void Start(int money, int standing = 1) {
        store->SaveInt("Money", money);
        for (int i = 0; i < standing; ++i)
            store->SaveBool(SiteId(i) + "Constructed", true);
        Load();
        world->scene.DestroyImmediate(Tarvik::SessionGiftManager::Instance());
        Frames(61);
        ASSERT_NE(Island(), nullptr);
    }
    Tarvik::Building& Site(int i) { return *Island()->Buildings[static_cast<size_t>(i)]; }
    Tarvik::WorksiteManager& Worksite() { return *Tarvik::WorksiteManager::Instance(); }
    Tarvik::WorksiteLocation& Marker() { return *Worksite().WorksiteLocation; }
    Tarvik::BuildingUpgradePanel& Panel() { return *Tarvik::UIManager::Instance()->BuildingUpgradePanel; }
    Tarvik::UpgradeRow& Row(int i) { return *Panel().UpgradeRows[static_cast<size_t>(i)]; }
    Tarvik::UpgradeButton& Button(int i) { return *Row(i).UpgradeButton; }
    Tarvik::UpgradeParticles& Particles() { return *Tarvik::ParticleManager::Instance()->UpgradeParticles; }
    int Level(Tarvik::Building& building, Tarvik::UiUpgradeType type) {
        return building.GetBuildingUpgrade(type)->Counter();
    }
    bool PanelOpen() { return Panel().SubMain->ActiveSelf(); }
    void Press(int row) { Button(row).OnPointerDown({}); }
    void Release(int row) { Button(row).OnPointerUp({}); }
    /// Frames of one fixed step each (0.02 s).
    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i)
            world->runner.StepFrame(0.02);
    }
};
