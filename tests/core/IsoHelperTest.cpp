/*
 * Checks how values of many types become text and how a log call joins them into one line. The log
 * tests go through a fixture that reads the captured output back, while the conversion test calls
 * the text function directly and needs no log. Captured lines are shared state, so the fixture
 * clears them before and after each of its tests.
 */
#include "core/IsoHelper.h"

#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Engine::Log;
using Engine::LogLevel;

// Has no text form besides its stream operator, so converting it shows that any streamable type is
// accepted.
struct Streamed {
    int Id;
};

std::ostream& operator<<(std::ostream& stream, const Streamed& value) {
    return stream << "#" << value.Id;
}

// The value 3 differs from the enumerator's position 0, so the test can tell that the underlying
// number is written.
enum class Kind { First = 3 };

class IsoHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Log::ClearCapture(); }

    // The size check does not stop the test, so the empty case returns a marker text before
    // lines[0] is read.
    static std::string OnlyLine() {
        const auto lines = Log::Captured();
        EXPECT_EQ(lines.size(), 1u);
        if (lines.empty()) return "<none>";
        EXPECT_EQ(lines[0].Level, LogLevel::Info);
        return lines[0].Text;
    }
};

TEST_F(IsoHelperTest, OneValueEndsWithSeparator) {
    Tarvik::IsoHelper::Log("alooo");
    // The separator follows each value, the last one included.
    EXPECT_EQ(OnlyLine(), "alooo, ");
}

TEST_F(IsoHelperTest, SeveralValuesMakeOneLine) {
    Tarvik::IsoHelper::Log(1, 2);
    EXPECT_EQ(OnlyLine(), "1, 2, ");
}

TEST_F(IsoHelperTest, NullValueWritesNothingBetweenSeparators) {
    Tarvik::IsoHelper::Log(7, nullptr, std::string("x"));
    // A null still takes its place in the line: its text is empty but its separator is written,
    // hence the two commas.
    EXPECT_EQ(OnlyLine(), "7, , x, ");
}

TEST_F(IsoHelperTest, NoValuesWriteAnEmptyLine) {
    Tarvik::IsoHelper::Log();
    EXPECT_EQ(OnlyLine(), "");
}

TEST(IsoHelperTextTest, TurnsValuesToText) {
    using Tarvik::IsoHelper;
    const char* nullText = nullptr;
    const int* nullNumber = nullptr;
    const int number = 12;
    EXPECT_EQ(IsoHelper::ToText(nullText), "");
    EXPECT_EQ(IsoHelper::ToText(nullNumber), "");
    EXPECT_EQ(IsoHelper::ToText(&number), "12");
    EXPECT_EQ(IsoHelper::ToText(std::optional<int>()), "");
    EXPECT_EQ(IsoHelper::ToText(std::optional<int>(4)), "4");
    EXPECT_EQ(IsoHelper::ToText(std::shared_ptr<int>()), "");
    EXPECT_EQ(IsoHelper::ToText(std::make_unique<int>(9)), "9");
    EXPECT_EQ(IsoHelper::ToText(std::string_view("view")), "view");
    EXPECT_EQ(IsoHelper::ToText('c'), "c");
    EXPECT_EQ(IsoHelper::ToText(true), "true");
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type and miss the int case.
    EXPECT_EQ(IsoHelper::ToText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IsoHelper::ToText(18446744073709551615ull), "18446744073709551615");
    EXPECT_EQ(IsoHelper::ToText(0.1), "0.1");
    // A float must be written with its own precision; widened to double first, 0.1f would show
    // extra digits such as 0.10000000149.
    EXPECT_EQ(IsoHelper::ToText(0.1f), "0.1");
    EXPECT_EQ(IsoHelper::ToText(-2.5), "-2.5");
    EXPECT_EQ(IsoHelper::ToText(Kind::First), "3");
    EXPECT_EQ(IsoHelper::ToText(*Decimal::Parse("1.50")), "1.50");
    EXPECT_EQ(IsoHelper::ToText(Streamed{5}), "#5");
}

} // namespace
