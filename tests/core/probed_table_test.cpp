#include "core/probed_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace core {
namespace {

/// Sends every key to the same slot, so that each look-up has to probe past all the others.
struct OneHash {
    std::size_t operator()(int) const { return 7; }
};

struct TextHash {
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Every key that was added, with what was added to it, and nothing else.
template <class Table>
std::map<int, int> contentsOf(const Table& table)
{
    std::map<int, int> contents;
    table.forEach([&](int key, int value) { EXPECT_TRUE(contents.emplace(key, value).second) << key; });
    return contents;
}

TEST(ProbedTable, KeepsEachKeyApartAsItGrowsAndWhenEveryKeyCollides)
{
    ProbedTable<int, int> spread;
    ProbedTable<int, int, OneHash> colliding;
    std::map<int, int> expected;
    // Past several doublings of the spread table; the colliding one probes every key it holds.
    for (int round = 0; round < 3; ++round) {
        for (int key = -2'000; key < 3'000; key += 1 + round) {
            spread[key] += key + round;
            if (key % 5 == 0)
                colliding[key] += key + round;
            expected[key] += key + round;
        }
    }
    EXPECT_EQ(spread.size(), expected.size());
    EXPECT_EQ(contentsOf(spread), expected);

    std::erase_if(expected, [](const auto& each) { return each.first % 5 != 0; });
    EXPECT_EQ(colliding.size(), expected.size());
    EXPECT_EQ(contentsOf(colliding), expected);
    EXPECT_EQ(colliding.find(5 * 3'000), nullptr);
    ASSERT_NE(colliding.find(-1'000), nullptr);
    EXPECT_EQ(*colliding.find(-1'000), expected[-1'000]);
}

TEST(ProbedTable, AReferenceHoldsWhileOnlyKeysThatAreThereAreLookedUp)
{
    // With 512 keys half of the 1,024 slots are used, so the first look-up after them grows the slots,
    // though it adds no key.
    constexpr int keys = 512;
    ProbedTable<int, int> table;
    for (int key = 0; key < keys; ++key)
        table[key] = key;
    const int* held = table.find(17);
    for (int round = 0; round < 10; ++round) {
        for (int key = 0; key < keys; ++key)
            EXPECT_EQ(&table[key] == held, key == 17);
    }
    table[17] = -1;
    EXPECT_EQ(*held, -1);
    EXPECT_EQ(table.size(), std::size_t(keys));

    // Adding keys may move the values; one found afresh is still the same.
    for (int key = keys; key < 4'000; ++key)
        table[key] = key;
    EXPECT_EQ(table[17], -1);
}

TEST(ProbedTable, FindsATextKeyByAViewWithoutCopyingItFirst)
{
    ProbedTable<std::string, int, TextHash> table;
    std::string buffer = "01.1000";
    table[std::string_view(buffer)] += 3;
    // The table keeps its own copy, so the text it was looked up by may change.
    buffer = "01.2000";
    table[std::string_view(buffer)] += 4;
    table[std::string_view("01.1000")] += 5;
    EXPECT_EQ(table.size(), 2U);
    EXPECT_EQ(*table.find(std::string_view("01.1000")), 8);
    EXPECT_EQ(*table.find(std::string_view("01.2000")), 4);
    EXPECT_EQ(table.find(std::string_view("01.3000")), nullptr);
}

} // namespace
} // namespace core
