/*
 * Turns the rule of a clue into a graph whose paths are the ways to fill its cells, and uses it to
 * cut candidates. For a new request, Of has Unroll follow the rule forwards through the digits,
 * then the constructor works backwards and keeps the nodes that lead to the end. Narrow sweeps the
 * graph once in each direction and relies on the order in which the constructor stored the edges.
 */
#include "exact/diagram.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace lanternfold::exact {
namespace {

constexpr int kNowhere = -1;

// The node of the next layer that each digit leads to.
using Exits = std::array<int, kMaxSize + 1>;
using Layer = std::vector<Exits>;

// A test is a walk that remembers every digit, as one decimal number.
Next Advance(const Condition& condition, const Walk& walk) {
  if (condition.step != nullptr) return condition.step(walk);
  // Digits 3, 1, 2 grow to 3, 31 and 312, and are taken apart again at the last cell. Nine digits
  // fit both an int and the array, so a condition stated as a test may cover at most kMaxSize
  // cells.
  int number = walk.state * 10 + walk.digit;
  if (!walk.isLast) return number;
  std::array<int, kMaxSize> digits{};
  for (int index = walk.index; index >= 0; --index, number /= 10) digits.at(index) = number % 10;
  return If(condition.test(std::span(digits).first(walk.index + 1), condition.numbers));
}

// Follows every walk from the first cell on, with one node for each state and set of used digits.
std::vector<Layer> Unroll(const Condition& condition, int length, int size,
                          std::uint32_t distinct) {
  std::vector<Layer> layers(length);
  std::vector<std::pair<int, Mask>> nodes = {{0, 0}};
  for (int index = 0; index < length; ++index) {
    const bool isLast = index + 1 == length;
    const bool isDistinct = index < 32 && (distinct >> index & 1) != 0;
    std::vector<std::pair<int, Mask>> nextNodes;
    std::unordered_map<std::int64_t, int> nodeOfKey;
    for (const auto& [state, used] : nodes) {
      Exits& exits = layers[index].emplace_back();
      exits.fill(kNowhere);
      for (int digit = 1; digit <= size; ++digit) {
        if (isDistinct && Has(used, digit)) continue;
        const Next next = Advance(condition, {state, digit, index, isLast, condition.numbers});
        if (!next) continue;
        const Mask nowUsed = isDistinct ? used | Bit(digit) : used;
        // Nodes merge when both state and used digits agree: state 5 with digits 1 and 4 gives 5 *
        // 65536 + 18. The last cell's exits all share key 0 and thus the one end node.
        const std::int64_t key = isLast ? 0 : std::int64_t{*next} << 16 | nowUsed;
        const auto [entry, isNew] = nodeOfKey.try_emplace(key, nextNodes.size());
        if (isNew) nextNodes.emplace_back(*next, nowUsed);
        exits[digit] = entry->second;
      }
    }
    nodes = std::move(nextNodes);
  }
  return layers;
}

}  // namespace

const Diagram& Diagram::Of(const Condition& condition, int length, int size,
                           std::uint32_t distinct) {
  using Key = std::tuple<std::uintptr_t, Numbers, int, int, std::uint32_t>;
  // A map never moves its entries, so the references handed out stay valid as more are built.
  static std::map<Key, Diagram> built;
  const auto function = condition.step != nullptr
                            ? reinterpret_cast<std::uintptr_t>(condition.step)
                            : reinterpret_cast<std::uintptr_t>(condition.test);
  const Key key = {function, condition.numbers, length, size, distinct};
  auto entry = built.find(key);
  if (entry == built.end()) {
    entry = built.emplace(key, Diagram(condition, length, size, distinct)).first;
  }
  return entry->second;
}

// Works back from the last layer, dropping dead ends and merging nodes with the same future.
Diagram::Diagram(const Condition& condition, int length, int size, std::uint32_t distinct) {
  const std::vector<Layer> layers = Unroll(condition, length, size, distinct);
  std::vector<int> mergedBelow = {0};
  for (int layer = length - 1; layer >= 0; --layer) {
    std::vector<int> merged;
    // Entered in advance, so that a node without a live exit is not new, gets kNowhere and is
    // dropped.
    std::map<std::map<int, Mask>, int> nodeOfFuture = {{{}, kNowhere}};
    for (const Exits& exits : layers[layer]) {
      std::map<int, Mask> future;
      for (int digit = 1; digit <= size; ++digit) {
        if (exits[digit] == kNowhere || mergedBelow[exits[digit]] == kNowhere) continue;
        future[mergedBelow[exits[digit]]] |= Bit(digit);
      }
      const auto [entry, isNew] = nodeOfFuture.try_emplace(future, nodeCount_);
      merged.push_back(entry->second);
      if (!isNew) continue;
      for (const auto& [to, digits] : future) {
        edges_.push_back({nodeCount_, static_cast<std::uint32_t>(to), digits,
                          static_cast<std::uint16_t>(layer)});
      }
      ++nodeCount_;
    }
    mergedBelow = std::move(merged);
  }
}

std::optional<int> Diagram::Narrow(const Cells& cells, Masks& candidates) const {
  // Unroll makes no node that the start cannot reach, so without edges the clue has no filling at
  // all.
  if (edges_.empty()) return std::nullopt;
  enum : char { Unseen, Reached, OnPath };
  static std::vector<char> marks;
  static std::vector<const Edge*> reached;
  marks.assign(nodeCount_, Unseen);
  reached.clear();

  marks.back() = Reached;
  // Edges are stored last layer first, so going backwards marks a node before its own exits come
  // up.
  for (auto edge = edges_.rbegin(); edge != edges_.rend(); ++edge) {
    if (marks[edge->from] == Unseen || !(edge->digits & candidates[cells[edge->layer]])) continue;
    marks[edge->to] = Reached;
    reached.push_back(&*edge);
  }
  if (marks.front() == Unseen) return std::nullopt;

  Masks onPath{};
  int nodesOnPath = 0;
  marks.front() = OnPath;
  for (auto entry = reached.rbegin(); entry != reached.rend(); ++entry) {
    const Edge& edge = **entry;
    if (marks[edge.to] != OnPath) continue;
    nodesOnPath += std::exchange(marks[edge.from], OnPath) != OnPath;
    onPath[cells[edge.layer]] |= edge.digits;
  }
  for (int cell : cells) candidates[cell] &= onPath[cell];
  // One node on the paths per cell gives 0. Two cells that add up to 5, with 1 to 4 open in both,
  // use the start and four middle nodes: 5 - 2 = 3.
  return nodesOnPath - static_cast<int>(cells.size());
}

}  // namespace lanternfold::exact
