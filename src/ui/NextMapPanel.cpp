/*
 * Runs the offer of the next island through three buttons wired in Awake. The open button shows
 * PlayGroup, the close button hides it, and the play button passes the click to the next-map
 * manager. SetCostText, driven from outside, decides whether the open button reacts and what the
 * offer says. SetImage refreshes the icon after a map is created. Each reference is tested before
 * use, so a panel with empty fields works with what it has.
 */
#include "ui/NextMapPanel.h"

#include "core/BigNumber.h"
#include "core/EventManager.h"
#include "islands/CurrencyManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/MapSO.h"
#include "islands/NextMapManager.h"
#include "platform/events/ComponentCache.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"
#include "ui/CustomButton.h"

namespace Tarvik {

void NextMapPanel::Reflect(Engine::FieldVisitor& visitor) {
    UIPanel::Reflect(visitor);
    visitor.Field("Icon", Icon);
    visitor.Field("PlayGroup", PlayGroup);
    visitor.Field("OpenBtn", OpenBtn);
    visitor.Field("PlayBtn", PlayBtn);
    visitor.Field("CloseBtn", CloseBtn);
    visitor.Field("CostTmp", CostTmp);
    visitor.Field("OpenBtnSpites", OpenBtnSpites);
}

void NextMapPanel::MissingEditorData(std::vector<std::string>& fieldNames) const {
    UIPanel::MissingEditorData(fieldNames);
    if (!Icon) fieldNames.push_back("Icon");
    if (!PlayGroup) fieldNames.push_back("PlayGroup");
    // The button and its image are reported separately, because SetCostText swaps the sprite on an
    // Image of the button's own object.
    if (!OpenBtn)
        fieldNames.push_back("OpenBtn");
    else if (!OpenBtn->gameObject()->GetComponent<Engine::Image>())
        fieldNames.push_back("OpenBtn (its Engine.Image)");
    if (!PlayBtn) fieldNames.push_back("PlayBtn");
    if (!CloseBtn) fieldNames.push_back("CloseBtn");
    if (!CostTmp) fieldNames.push_back("CostTmp");
    // The size is tested first, so the two index accesses are reached only when both entries
    // exist.
    if (OpenBtnSpites.size() < 2 || !OpenBtnSpites[0] || !OpenBtnSpites[1])
        fieldNames.push_back("OpenBtnSpites (two sprites)");
}

void NextMapPanel::Awake() {
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &NextMapPanel::SetImage);
    if (OpenBtn) OpenBtn->InitializeClick([this] { ShowGroup(); });
    // The manager found now is the one the play button keeps for the run.
    if (PlayBtn) {
        Engine::Ref<Tarvik::NextMapManager> manager(NextMapManager());
        PlayBtn->InitializeClick([manager] {
            if (manager) manager->ClickPlayBtn();
        });
    }
    if (CloseBtn)
        CloseBtn->InitializeClick([this] {
            if (PlayGroup) PlayGroup->SetActive(false);
        });
    // Offer button and group both start inactive; Show brings back the button, and ShowGroup the
    // group.
    if (OpenBtn) OpenBtn->gameObject()->SetActive(false);
    if (PlayGroup) PlayGroup->SetActive(false);
}

// Without a current map, its data or an icon in that data, the previous sprite stays.
void NextMapPanel::SetImage() {
    if (!Icon) return;
    const Map* map = MapManager()->CurrentMap.Get();
    const MapSO* data = map ? map->GetMapSo() : nullptr;
    if (data && data->Icon) Icon->SetSprite(data->Icon);
}

void NextMapPanel::Show() {
    UIPanel::Show();
    if (OpenBtn) OpenBtn->gameObject()->SetActive(true);
    // Closing the group here makes each showing begin at the offer, even if the group was open
    // when the panel was last hidden.
    if (PlayGroup) PlayGroup->SetActive(false);
}

void NextMapPanel::ShowGroup() {
    if (PlayGroup) PlayGroup->SetActive(true);
}

void NextMapPanel::SetCostText(int cost, bool enough) {
    if (OpenBtn) {
        // The cached lookup suits a method that runs at every change of money. The sprite is
        // swapped only if both entries are there, whichever one is needed.
        if (auto* image = Engine::GetCachedComponent<Engine::Image>(OpenBtn->gameObject());
            image && OpenBtnSpites.size() >= 2) {
            const auto& sprite = OpenBtnSpites[enough ? 1 : 0];
            if (sprite && image->GetSprite() != sprite) image->SetSprite(sprite);
        }
        // InitializeClick in Awake set this flag to true; from here on it follows the money. Only
        // the open button is switched, so an already open group keeps its play button working.
        OpenBtn->IsEnabled = enough;
    }
    if (!CostTmp) return;
    // Once the threshold is reached, the cost no longer appears: the text is "Play Next Map".
    // Below it, the text is "Next Map: " followed by the abbreviated cost. The prefix is turned
    // into a std::string first because a string_view cannot be joined to a string with + in the
    // standards up to C++23.
    std::string text = enough ? std::string(PlayText) : std::string(CostPrefix) + BigNumber::ToBig(cost);
    // Called at every change of money; the text is only laid out again when it changes.
    if (text != CostTmp->GetText()) CostTmp->SetText(std::move(text));
}

void NextMapPanel::Do() {
    CurrencyManager()->AddMoney(3000000);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::NextMapPanel)
