// Fixed-point numbers in window text.
#include <gtest/gtest.h>

#include <string>

#include "test_windows.h"

namespace {
class WindowText : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(edit.Create()); }
    void TearDown() override { DestroyWindow(edit.hwnd); }
    std::string Text() {
        char buffer[64] = {};
        GetWindowTextA(edit.hwnd, buffer, sizeof buffer);
        return buffer;
    }
    RecordingWindow edit{"Edit", WS_POPUP};
};

TEST_F(WindowText, SetTextAsNumberWritesTheFactorsDigits) {
    const struct {
        int value, factor;
        const char* text;
    } cases[] = {
        {1500, 1000, "1.500"}, {-2250, 1000, "-2.250"}, {7, 1000, "0.007"},
        {-500, 1000, "0.500"},  // between -factor and 0 the sign is lost
        {1234, 100, "12.34"},  {-15, 10, "-1.5"},      {0, 10, "0.0"},
        {42, 1, "42"},         {-42, 7, "-42"},        {123456, 0, "123456"},
    };
    for (const auto& c : cases) {
        edit.SetTextAsNumber(c.value, c.factor);
        EXPECT_EQ(Text(), c.text) << c.value << " / " << c.factor;
    }
}

TEST_F(WindowText, GetTextAsNumberScalesTheWholePartOnly) {
    const struct {
        const char* text;
        int factor, value;
    } cases[] = {
        {"1.500", 1000, 1500}, {"1.5", 1000, 1005},   {"-2.250", 1000, -2250},
        {"-0.5", 1000, 5},     {"12", 1000, 12000},   {"0.007", 1000, 7},
        {"12.34", 100, 1234},  {"abc", 10, 0},        {"", 1000, 0},
        {"-7", 1, -7},         {"3.25", 1, 28},
    };
    for (const auto& c : cases) {
        SetWindowTextA(edit.hwnd, c.text);
        EXPECT_EQ(edit.GetTextAsNumber(c.factor), c.value) << '"' << c.text << "\" x" << c.factor;
    }
}

TEST_F(WindowText, WrittenNumbersReadBack) {
    for (int factor : {1000, 100, 10, 1}) {
        for (int value : {0, 1, 999, 1000, 1001, 123456, -1000, -1001, -123456}) {
            if (value < 0 && value > -factor) continue;  // those lose their sign
            edit.SetTextAsNumber(value, factor);
            EXPECT_EQ(edit.GetTextAsNumber(factor), value) << value << " / " << factor;
        }
    }
}
}  // namespace
