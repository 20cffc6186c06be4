/*
 * Checks that stringify writes a double as a stream does by default: up to six significant digits
 * without trailing zeros, so 1234567 becomes "1.23457e+06" and 1 stays "1".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BadConversion.h"
#include "app/Stringify.h"

namespace {

TEST(StringifyTest, PrintsLikeTheStandardStreamsDefault) {
    const std::vector<std::pair<double, std::string>> rows = {
        {0.25, "0.25"}, {1, "1"}, {0.5, "0.5"}, {-3, "-3"}, {1234567, "1.23457e+06"}, {0.1, "0.1"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(stringify(value), text);
    }
}

}  // namespace
