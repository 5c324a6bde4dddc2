/*
 * Checks a store that keeps nothing: reads give the caller's default, and each save or delete is
 * dropped with an error line naming its key. Since nothing is ever pending, it stays clean and
 * Commit succeeds.
 */
#include "platform/save/NullSaveStore.h"
#include "SaveTestSupport.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
using Testing::LogHas;

TEST(NullSaveStoreTest, ReadsGiveDefaultsAndEveryWriteIsRefusedByName) {
    Log::SetEcho(false);
    Log::ClearCapture();
    NullSaveStore store;
    store.SaveInt("gold", 5);
    store.SaveBool("muted", true);
    store.SaveDateTime("lastSeen", DateTime::FromParts(2024, 1, 1));
    store.DeleteKey("island");

    EXPECT_EQ(store.LoadInt("gold", 1), 1);
    EXPECT_FALSE(store.LoadBool("muted", false));
    EXPECT_FALSE(store.TryLoadDateTime("lastSeen").has_value());
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_FALSE(store.Dirty());
    EXPECT_TRUE(store.Commit());
    for (const char* key : {"'gold'", "'muted'", "'lastSeen'", "'island'"}) {
        EXPECT_TRUE(LogHas(LogLevel::Error, key)) << key;
    }
    // One line for each of the four refused writes; the reads and the commit add none.
    EXPECT_EQ(Log::Captured().size(), 4u);
}

} // namespace
} // namespace Engine
