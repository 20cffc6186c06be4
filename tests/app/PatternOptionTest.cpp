// The game's `--pattern N` option is taken out before the shell sees argv.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/PatternOption.h"

namespace {

struct Row {
    std::vector<std::string> args;
    bool ok;
    // Empty when the option is absent, which is distinct from an explicit 0.
    std::optional<int> pattern;
    // The arguments expected to remain; not compared for rows where ok is false.
    std::vector<std::string> left;
};

TEST(PatternOptionTest, TakesTheOptionOutAndReadsItsNumber) {
    // Both spellings are covered, "--pattern 3" and "--pattern=0". Zero is accepted, while a
    // missing number, a negative one and trailing characters as in "4x" are refused.
    const std::vector<Row> rows = {
        {{"sunnyward", "--headless"}, true, std::nullopt, {"sunnyward", "--headless"}},
        {{"sunnyward", "--pattern", "3", "--headless"}, true, 3, {"sunnyward", "--headless"}},
        {{"sunnyward", "--headless", "--pattern=0"}, true, 0, {"sunnyward", "--headless"}},
        {{"sunnyward", "--pattern", "12"}, true, 12, {"sunnyward"}},
        {{"sunnyward", "--pattern"}, false, std::nullopt, {}},
        {{"sunnyward", "--pattern", "x"}, false, std::nullopt, {}},
        {{"sunnyward", "--pattern", "-1"}, false, std::nullopt, {}},
        {{"sunnyward", "--pattern=4x"}, false, std::nullopt, {}},
    };
    for (const auto& row : rows) {
        // A copy, because argv needs writable char pointers. The strings must outlive argv and
        // must not be resized once their data() has been taken.
        std::vector<std::string> storage = row.args;
        std::vector<char*> argv;
        for (auto& arg : storage) {
            argv.push_back(arg.data());
        }
        // C's argv ends with a null pointer after the last argument, and the check at the end of
        // the loop expects it to move down with the shortened list.
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());
        std::optional<int> pattern;
        std::string error;
        SCOPED_TRACE(testing::PrintToString(row.args));
        ASSERT_EQ(PatternOption::extract(argc, argv.data(), pattern, error), row.ok);
        if (!row.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(pattern, row.pattern);
        // argc is read back after the call. For "--pattern 3 --headless" it goes from 4 to 2,
        // leaving the program name and "--headless", with the null now at index 2.
        std::vector<std::string> left(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(argv[argc], nullptr);
    }
}

}  // namespace
