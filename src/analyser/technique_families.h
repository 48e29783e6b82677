/*
 * Lists the technique families as a constant table of codes and titles. The codes link it to an
 * analysis: GetTechniquesString writes the codes of catalogue rows with their counts, and
 * GetTechniquesUsed reads them back. Neither of them consults this table, so a code that is absent
 * here would still be counted.
 */
#pragma once

#include <string_view>

namespace lanternfold {

// The techniques that share one code: what an author can require, allow or reject, and what the
// techniques string of an analysis counts.
struct TechniqueFamily {
  // No code may come twice or hold a comma, because a techniques string joins codes and counts
  // with commas and is split at them again.
  std::string_view code;
  // Not the wording of the step sentences, which say "Killer Innie" where this says "Innies
  // (Row)".
  std::string_view title;
};

// Every family, in the order of the catalogue.
inline constexpr TechniqueFamily kTechniqueFamilies[] = {
    {"hs", "Single Position"},
    {"ns", "Single Candidate"},
    {"cl", "Candidate Lines"},
    {"kinr", "Innies (Row)"},
    {"kinc", "Innies (Column)"},
    {"kinb", "Innies (Box)"},
    {"konr", "Outies (Row)"},
    {"konc", "Outies (Column)"},
    {"konb", "Outies (Box)"},
    {"kbcin", "Black Dot Notes"},
    {"kwcin", "White Dot Notes"},
    {"vcin", "V Notes"},
    {"xcin", "X Notes"},
    {"knbcin", "No Black Dot Notes"},
    {"knwcin", "No White Dot Notes"},
    {"nxcin", "No X Notes"},
    {"nvcin", "No V Notes"},
    {"hp", "Hidden Pair"},
    {"ml", "Multiple Lines"},
    {"np", "Naked Pair"},
    {"kbcc", "Black Dot Candidates"},
    {"kwcc", "White Dot Candidates"},
    {"dvcc", "V Candidates"},
    {"dxcc", "X Candidates"},
    {"kncc", "No Dot Candidates"},
    {"dxvncc", "No XV Candidates"},
    {"iks", "Impossible Killer Sum"},
    {"okcr", "Overlapping Killer Candidates"},
    {"abm", "Arrow Bulb Min/Max"},
    {"alm", "Arrow Line Min/Max"},
    {"abis", "Arrow Bulb Impossible Sum"},
    {"til", "Increasing Lines"},
    {"eqlm", "Equal Sum Lines"},
    {"npr", "Note Pair Restriction"},
    {"ncpr", "Non-Consecutive Pair"},
    {"ht", "Hidden Triple"},
    {"nctr", "Non-Consecutive Triple"},
    {"dcmr", "Domino Matching"},
    {"ntr", "Note Triple Restriction"},
    {"ncshr", "Non-Consecutive Shared"},
    {"nt", "Naked Triple"},
    {"ncsr", "Non-Consecutive Set"},
    {"xw", "X-Wing"},
    {"yw", "Y-Wing"},
    {"hq", "Hidden Quad"},
    {"nsr", "Note Set Restriction"},
    {"nq", "Naked Quad"},
    {"swf", "Swordfish"},
    {"dncin", "No Mark Notes"},
};

}  // namespace lanternfold
