/*
 * Turns the text of the catalogue, and the text named after each pack, into packs with their
 * levels and the rows of the menu. ReadEntries cuts a text into entries, ToPack and ToLevel
 * convert them, and ReadPackList walks the catalogue from top to bottom, so packs and rows keep
 * its order. What is missing falls back to empty text, false or 0.
 */
#include "progress/pack_list.h"

#include <utility>

#include "support/debug_log.h"
#include "support/lists.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// A line that begins an entry, such as "pack:killer", with the lines that describe it.
struct Entry {
  std::string kind;
  std::string name;
  OrderedMap<std::string, std::vector<std::string>> values;

  // A key that repeats gives one paragraph each time.
  std::string Text(std::string_view key) const {
    const std::vector<std::string>* paragraphs = values.Find(key);
    return paragraphs ? Join(*paragraphs, "\n\n") : "";
  }

  // An absent key gives 0 without a log line; only a key that is present and does not parse is
  // logged. MedalFor takes a gold time of 0 as a level without medals.
  int Number(std::string_view key) const {
    const std::optional<int> number = ParseInt(Text(key));
    if (!number && values.contains(key)) DebugLog("bad ", key, " of ", kind, " ", name);
    return number.value_or(0);
  }
};

std::vector<Entry> ReadEntries(const std::string& name, const TextLoader& loadText) {
  constexpr std::string_view kKinds[] = {"group", "pack", "about", "level"};
  const std::string text = loadText("Packs/" + name).value_or("");
  std::vector<Entry> entries;
  for (std::string_view rawLine : Split(text, '\n')) {
    const std::string_view line = Trim(rawLine);
    const size_t colon = line.find(':');
    // Blank lines have no colon, so they drop out here together with the comments.
    if (line.starts_with("//") || colon == std::string_view::npos) continue;
    const std::string key(line.substr(0, colon));
    // Only the first colon divides the line: "title:Part 1: Dawn" gives the key "title" and the
    // value "Part 1: Dawn". Spaces beside the colon are kept, so a kind must touch it to be
    // recognised.
    const std::string value(line.substr(colon + 1));
    // A line that describes something before the first entry has begun is dropped.
    if (ListContains(kKinds, key)) {
      entries.push_back({key, value});
    } else if (!entries.empty()) {
      entries.back().values[key].push_back(value);
    }
  }
  return entries;
}

LevelInfo ToLevel(const Entry& entry) {
  return {.levelName = entry.name,
          .title = entry.Text("title"),
          .popupMessageID = entry.Text("popupMessageID"),
          .endOfLevelMessage = entry.Text("endOfLevelMessage"),
          .subTitle = entry.Text("subTitle"),
          .author = entry.Text("author"),
          .difficulty = entry.Number("difficulty"),
          .requiredStars = entry.Number("requiredStars"),
          .goldTime = entry.Number("goldTime"),
          .silverTime = entry.Number("silverTime")};
}

LevelSelect ToPack(const Entry& entry, const TextLoader& loadText) {
  LevelSelect pack{
      .levelSelectID = entry.name,
      .levelSelectGroupID = entry.Text("cloudGroup"),
      .title = entry.Text("title"),
      .showRulesOnStartup = ParseBool(entry.Text("showRulesOnStartup")).value_or(false)};
  // Every entry in the pack's own text becomes a level, whichever kind it begins with.
  for (const Entry& level : ReadEntries(entry.name, loadText))
    pack.levels.push_back(ToLevel(level));
  return pack;
}

}  // namespace

PackList ReadPackList(const TextLoader& loadText) {
  PackList list;
  const auto addRow = [&](PackMenuRow row) {
    // A row that comes before any group goes into a group without a title.
    if (list.menu.empty()) list.menu.emplace_back();
    list.menu.back().rows.push_back(std::move(row));
  };
  for (const Entry& entry : ReadEntries("catalogue", loadText)) {
    if (entry.kind == "group") {
      list.menu.push_back({entry.name});
    } else if (entry.kind == "about") {
      addRow({.label = entry.name,
              .noticeTitle = entry.Text("title"),
              .noticeText = entry.Text("text")});
    } else if (entry.kind == "pack") {
      addRow({.packId = entry.name, .label = entry.Text("title")});
      list.packs.push_back(ToPack(entry, loadText));
    }
  }
  return list;
}

}  // namespace lanternfold
