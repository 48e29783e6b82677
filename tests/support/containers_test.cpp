/*
 * Pins down what callers may rely on in three helpers: the order of a map, the moment a shared
 * list is copied, and the repeatability of random numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/copy_on_write.h"
#include "support/ordered_map.h"
#include "support/random.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionThroughUpdatesAndErasure) {
  OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
  map["c"] = 4;
  EXPECT_FALSE(map.Add("b", 5));
  // Erasing gives up the place, so "a" comes back last, while "c" stays first when its value
  // changes.
  EXPECT_TRUE(map.erase("a"));
  map["a"] = 6;
  EXPECT_THAT(map, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 6)));
  EXPECT_EQ(map.at("b"), 3);
  EXPECT_EQ(map.Find("d"), nullptr);
}

TEST(SharedList, CopiesShareItemsUntilOneIsEdited) {
  SharedList<int> first = {1, 2};
  const SharedList<int> second = first;
  // Equal addresses mean one storage, even when read through the list that is not const.
  EXPECT_EQ(&first[0], &second[0]);
  first.push_back(3);
  EXPECT_THAT(first, ElementsAre(1, 2, 3));
  EXPECT_THAT(second, ElementsAre(1, 2));
}

TEST(Random, ASeedRepeatsItsSequence) {
  Random random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);  // The first SplitMix64 number.
  random.Seed(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
}

TEST(Random, ReachesEveryNumberOfARangeAndEveryOrderOfAList) {
  Random random(7);
  std::set<int> numbers;
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    // The upper bound is left out. Three letters have 3! = 6 orders.
    numbers.insert(random.Range(-1, 2));
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(numbers, ElementsAre(-1, 0, 1));
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace lanternfold
