/*
 * Checks the process-wide current store: setting one hands over its ownership, and setting null
 * installs a new, empty memory store.
 */
#include "platform/save/SaveStore.h"

#include "platform/save/MemorySaveStore.h"
#include "platform/save/NullSaveStore.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(SaveStoreTest, CurrentIsAMemoryStoreUntilReplacedAndNullPutsOneBack) {
    // The current store outlives a test, so start from a known one.
    SaveStore::SetCurrent(nullptr);
    ISaveStore& initial = SaveStore::Current();
    EXPECT_NE(dynamic_cast<MemorySaveStore*>(&initial), nullptr);
    initial.SaveInt("gold", 3);
    EXPECT_EQ(SaveStore::Current().LoadInt("gold", 0), 3);

    auto replacement = std::make_unique<NullSaveStore>();
    ISaveStore* raw = replacement.get();
    SaveStore::SetCurrent(std::move(replacement));
    EXPECT_EQ(&SaveStore::Current(), raw);

    SaveStore::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<MemorySaveStore*>(&SaveStore::Current()), nullptr);
    // The gold saved earlier is gone, so this is a new store and not the first one brought back.
    EXPECT_FALSE(SaveStore::Current().HasKey("gold"));
}

} // namespace
} // namespace Engine
