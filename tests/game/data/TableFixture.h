#pragma once
// Parsing helper shared by the content-table suites.
#include <gtest/gtest.h>

#include <string_view>

// Parses `text` with Table::Parse; a failure fails the test with the parser's message and gives an
// empty table so the caller's checks fail loudly instead of crashing.
template <class Table>
Table ParseOk(std::string_view text) {
    auto result = Table::Parse(text);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.table : Table{};
}
