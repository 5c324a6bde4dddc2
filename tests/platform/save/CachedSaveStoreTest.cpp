// The behaviour every in-memory-cached store shares, run on each concrete store.
#include "SaveTestSupport.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SqliteSaveStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Engine {
namespace {
using Testing::LogHas;

// One row of the parameter list. Make is given the fixture's folder so that a store kept in a file
// can put it there; a store without a file ignores it.
struct StoreKind {
    const char* Name;
    std::function<std::unique_ptr<ISaveStore>(const Testing::TempDir&)> Make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as StoreKind. Without it a failure would show the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* os) {
    *os << kind.Name;
}

class CachedSaveStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        // Made after the capture is cleared, so a line logged while opening would fail the tests
        // that expect an empty log.
        _store = GetParam().Make(_dir);
        ASSERT_NE(_store, nullptr);
    }

    // Members are destroyed in reverse order, so the store must be declared after the folder: it
    // then lets go of its file before the folder is removed.
    Testing::TempDir _dir;
    std::unique_ptr<ISaveStore> _store;
};

TEST_P(CachedSaveStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(_store->LoadInt("missing", 42), 42);
    EXPECT_TRUE(_store->LoadBool("missing", true));
    EXPECT_FALSE(_store->LoadBool("missing", false));
    const DateTime fallback = DateTime::FromParts(2020, 5, 6, 7, 8, 9);
    EXPECT_EQ(_store->LoadDateTime("missing", fallback), fallback);
    EXPECT_FALSE(_store->TryLoadDateTime("missing").has_value());
    EXPECT_FALSE(_store->HasKey("missing"));
    // A missing key is an ordinary case, unlike a type mismatch, and leaves no warning.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_P(CachedSaveStoreTest, ValuesReadBackAtOnceBeforeAnyCommit) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so the
    // plain literal would have a wider type.
    _store->SaveInt("gold", -2147483647 - 1);
    _store->SaveBool("tutorialDone", true);
    const DateTime seen = DateTime::FromParts(1955, 11, 5, 6, 15, 0);
    _store->SaveDateTime("lastSeen", seen);
    EXPECT_EQ(_store->LoadInt("gold", 0), -2147483647 - 1);
    EXPECT_TRUE(_store->LoadBool("tutorialDone", false));
    EXPECT_EQ(_store->TryLoadDateTime("lastSeen"), seen);
    EXPECT_TRUE(_store->HasKey("gold"));
}

TEST_P(CachedSaveStoreTest, LoadingAsAnotherTypeGivesTheDefaultWithAWarning) {
    _store->SaveInt("slot", 5);
    EXPECT_TRUE(_store->LoadBool("slot", true));
    EXPECT_FALSE(_store->TryLoadDateTime("slot").has_value());
    EXPECT_TRUE(LogHas(LogLevel::Warning, "key 'slot' holds a int, not a bool"));
    // The two refused reads above leave the stored value and its type as they were.
    EXPECT_EQ(_store->LoadInt("slot", 0), 5);

    // Saving under another type replaces the value and its type.
    _store->SaveBool("slot", false);
    EXPECT_EQ(_store->LoadInt("slot", 7), 7);
    EXPECT_FALSE(_store->LoadBool("slot", true));
}

TEST_P(CachedSaveStoreTest, DirtyTracksChangesUntilCommit) {
    EXPECT_FALSE(_store->Dirty());
    // Committing with nothing pending counts as success, so callers need not test Dirty first.
    EXPECT_TRUE(_store->Commit());

    _store->SaveInt("gold", 10);
    EXPECT_TRUE(_store->Dirty());
    EXPECT_TRUE(_store->Commit());
    EXPECT_FALSE(_store->Dirty());

    // Re-saving the value a key already holds is not a change.
    _store->SaveInt("gold", 10);
    EXPECT_FALSE(_store->Dirty());

    _store->DeleteKey("nothing-here");
    EXPECT_FALSE(_store->Dirty());
    // Deleting a stored key is a pending change like a save, yet reads see it at once, before the
    // commit.
    _store->DeleteKey("gold");
    EXPECT_TRUE(_store->Dirty());
    EXPECT_FALSE(_store->HasKey("gold"));
    EXPECT_EQ(_store->LoadInt("gold", 3), 3);
    EXPECT_TRUE(_store->Commit());
    EXPECT_FALSE(_store->Dirty());
}

// Runs each TEST_P above once per store. The last lambda turns Name into part of the test's name,
// so Name must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, CachedSaveStoreTest,
                         testing::Values(StoreKind{"Memory",
                                                   [](const Testing::TempDir&) -> std::unique_ptr<ISaveStore> {
                                                       return std::make_unique<MemorySaveStore>();
                                                   }},
                                         StoreKind{"Sqlite",
                                                   [](const Testing::TempDir& dir) -> std::unique_ptr<ISaveStore> {
                                                       std::string error;
                                                       auto store = SqliteSaveStore::Open(dir.File("save.db"), &error);
                                                       // EXPECT is used because ASSERT returns without a
                                                       // value, which this lambda cannot do. If the open
                                                       // fails, the null store stops the test in SetUp.
                                                       EXPECT_TRUE(error.empty()) << error;
                                                       return store;
                                                   }}),
                         [](const testing::TestParamInfo<StoreKind>& kind) { return std::string(kind.param.Name); });

} // namespace
} // namespace Engine
