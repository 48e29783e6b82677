#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lanternfold {

// A map that iterates in the order in which its keys were first inserted. Keys need `<`, and must
// not be changed through an iterator. Inserting and erasing invalidate references, as in a vector.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  // Null when the key is absent.
  template <class Lookup = Key>
  const Value* Find(const Lookup& key) const {
    const auto found = places_.find(key);
    return found == places_.end() ? nullptr : &entries_[found->second].second;
  }
  template <class Lookup = Key>
  Value* Find(const Lookup& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class Lookup = Key>
  bool contains(const Lookup& key) const {
    return Find(key) != nullptr;
  }

  // The key's place in the order; none when it is absent.
  template <class Lookup = Key>
  std::optional<size_t> PlaceOf(const Lookup& key) const {
    const auto found = places_.find(key);
    return found == places_.end() ? std::nullopt : std::optional<size_t>(found->second);
  }

  // Throws std::out_of_range when the key is absent.
  const Value& at(const Key& key) const { return entries_[places_.at(key)].second; }
  Value& at(const Key& key) { return entries_[places_.at(key)].second; }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    Add(key, Value{});
    return entries_.back().second;
  }

  // Returns false, and changes nothing, when the key is already held.
  bool Add(const Key& key, Value value) {
    if (!places_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  bool erase(const Key& key) {
    const auto found = places_.find(key);
    if (found == places_.end()) return false;
    const size_t erased = found->second;
    places_.erase(found);
    entries_.erase(entries_.begin() + erased);
    for (auto& entry : places_) {
      if (entry.second > erased) --entry.second;
    }
    return true;
  }

  void clear() { *this = {}; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

  // The same entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
  std::map<Key, size_t, std::less<>> places_;
};

}  // namespace lanternfold
