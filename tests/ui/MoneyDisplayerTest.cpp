#include "../islands/GameScene.h"

#include "platform/ui/Text.h"

using namespace Engine;

// The figure is the money in the abbreviated form, from the first enable on and after every write.
TEST_F(GameScene, TheMoneyDisplayShowsTheLoadedMoneyThenEveryChange) {
    store->SaveInt("Money", 5000);
    Load();
    const Text* figure = Find("CoinAmountTmp")->GetComponent<Text>();
    EXPECT_EQ(figure->GetText(), "5K") << "the loaded money, not 0";
    for (const auto& [money, text] : std::vector<std::pair<int, std::string>>{
             {101000, "101K"}, {101100, "101.1K"}, {-500, "-500"}, {1200000, "1.2M"}}) {
        Currency().AddMoney(money - Currency().MoneyAmount());
        EXPECT_EQ(figure->GetText(), text);
    }
}
