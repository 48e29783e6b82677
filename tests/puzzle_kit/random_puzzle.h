#pragma once

#include <cstdint>
#include <string_view>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold::kit {

// Every rule that a solver models, alone and in the mixes where two rules meet.
inline constexpr std::string_view kModelledStyles[] = {
    "classic",
    "even_odd",
    "knight_chess",
    "king_chess",
    "queen_chess",
    "non_consecutive",
    "miracle",
    "thermometer",
    "slow_thermometer",
    "nc_thermometer",
    "arrow",
    "nc_arrow",
    "arrow_king",
    "killer",
    "arrow_killer",
    "nc_killer_knight",
    "kropki",
    "kropki_thermo",
    "kropki_killer",
    "xv",
    "kropki_xv",
    "partial_kropki",
    "partial_xv",
    "partial_kropki_xv",
    "kropki_partial_xv",
    "partial_kropki_partial_xv",
    "palindrome",
    "palindrome_knight",
    "renban",
    "equal_sum_lines",
};

// A puzzle of any mix of the rules above, the same for the same arguments. `cells` holds a solution
// that obeys every rule, and `givens` random cells are known. The solution need not be the only
// one: a sound solver may get stuck, but never contradicts it. With one seed, more givens only add
// to the known cells.
PE_PuzzleGrid RandomPuzzle(std::string_view style, std::uint64_t seed, int givens);

}  // namespace lanternfold::kit
