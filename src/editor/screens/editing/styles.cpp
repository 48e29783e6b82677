/*
 * Lists the style keys on offer and finds the line family for a style. The family comes from a
 * search for known words inside the key, so a combined style such as nc_arrow_king needs no entry
 * of its own. The list and the table are separate: a new key whose lines are not thermometers must
 * also contain one of the table's words.
 */
#include "editor/screens/editing/styles.h"

#include <utility>

#include "model/puzzle/line_families.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// The first word that the style contains decides.
constexpr std::pair<std::string_view, std::string_view> kLineFamilies[] = {
    {"arrow", kArrowFamily},
    {"palindrome", "palindrome"},
    {"renban", "renban"},
    {"equal_sum_line", "equal_sum_line"},
    {"region_sum_line", "region_sum_line"},
    {"german_whispers", "german_whispers"},
    {"between_lines", "between"},
    {"modular_lines", "modular_line"}};

}  // namespace

std::vector<std::string> EditorStyles() {
  // clang-format off
  return {
      "classic", "knight_chess", "king_chess", "queen_chess", "thermometer", "equal_sum_lines",
      "non_consecutive", "miracle", "nc_thermometer", "nc_knight", "nc_king", "killer", "arrow",
      "nc_arrow", "arrow_knight", "arrow_king", "arrow_killer", "nc_thermometer_knight_king",
      "kropki", "kropki_knight", "kropki_king", "kropki_thermo", "kropki_killer", "nc_killer",
      "nc_killer_knight", "nc_killer_king", "nc_killer_knight_king", "nc_arrow", "nc_arrow_king",
      "nc_arrow_knight", "nc_thermometer_king", "partial_kropki_partial_xv", "xv", "kropki_xv",
      "partial_kropki", "partial_kropki_knight", "partial_xv", "partial_xv_killer",
      "partial_xv_king", "partial_kropki_partial_xv_killer", "partial_kropki_thermometer",
      "partial_kropki_arrow", "partial_xv_arrow", "palindrome", "palindrome_knight", "renban",
      "equal_sum_lines", "region_sum_lines", "german_whispers", "modular_lines"};
  // clang-format on
}

std::string_view LineFamilyOf(std::string_view style) {
  for (const auto& [word, family] : kLineFamilies) {
    // partial_kropki_arrow contains "arrow" and gives kArrowFamily. The table's order matters for
    // a style that holds two of its words.
    if (ContainsText(style, word)) return family;
  }
  // classic, killer and an empty style contain none of the words and end up here.
  return kThermoFamily;
}

}  // namespace lanternfold
