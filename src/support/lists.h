#pragma once

#include <algorithm>
#include <iterator>

namespace lanternfold {

template <class List, class Item>
constexpr bool ListContains(const List& list, const Item& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// Appends `item` unless an equal one is held; returns whether it was appended.
template <class List, class Item>
bool AddUnique(List& list, const Item& item) {
  if (ListContains(list, item)) return false;
  list.emplace_back(item);
  return true;
}

// Removes the first equal item; returns whether there was one.
template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace lanternfold
