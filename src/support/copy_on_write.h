#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace lanternfold {

// A value whose copies share their storage until one of them is edited.
template <class Value>
class CopyOnWrite {
 public:
  CopyOnWrite() = default;
  explicit CopyOnWrite(Value value) : shared_(std::make_shared<Value>(std::move(value))) {}

  const Value& operator*() const {
    static const Value kEmpty{};
    return shared_ ? *shared_ : kEmpty;
  }
  const Value* operator->() const { return &**this; }

  // The reference must not be used once this object has been copied again.
  Value& Edit() {
    if (shared_.use_count() != 1) shared_ = std::make_shared<Value>(**this);
    return *shared_;
  }

 private:
  std::shared_ptr<Value> shared_;
};

// A list that reads like a constant vector and is copied in constant time. The items of unedited
// copies have the same addresses.
template <class Item>
class SharedList {
 public:
  using value_type = Item;
  using const_iterator = typename std::vector<Item>::const_iterator;

  SharedList() = default;
  SharedList(std::vector<Item> items) : items_(std::move(items)) {}
  SharedList(std::initializer_list<Item> items) : items_(std::vector<Item>(items)) {}

  operator const std::vector<Item>&() const { return *items_; }
  const Item& operator[](size_t index) const { return (*items_)[index]; }
  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  const_iterator begin() const { return items_->begin(); }
  const_iterator end() const { return items_->end(); }

  std::vector<Item>& Edit() { return items_.Edit(); }
  void push_back(Item item) { Edit().push_back(std::move(item)); }
  void clear() { items_ = {}; }

 private:
  CopyOnWrite<std::vector<Item>> items_;
};

}  // namespace lanternfold
