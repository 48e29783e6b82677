/*
 * Works out, once per grid, which rules are in force, from its style key and variants. Some flags
 * compare the style key alone, some use the grid's own constraint test, and the rest go through
 * two looser searches that try the style key first and then the variants until one matches.
 */
#include "solving/rules/style_rules.h"

#include <algorithm>

#include "model/puzzle/puzzle_grid.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/text.h"

namespace lanternfold::solving {
namespace {

template <class Predicate>
bool AnyStyleKey(const PE_PuzzleGrid& grid, Predicate matches) {
  return matches(grid.style) || std::any_of(grid.variants.begin(), grid.variants.end(), matches);
}

}  // namespace

// Members are initialised in the order the header declares them, and later ones read earlier ones,
// so slowThermo must stay declared before thermo, and kropki and xv before the flags built on
// them. With kropki on and xv off, negativeDominoes rests on allDotsShown and negative_kropki
// alone; with both off it is false.
StyleRules::StyleRules(const PE_PuzzleGrid& grid)
    : queen(grid.style == "queen_chess"),
      nonConsecutive(grid.HasNonConsecutiveRestriction()),
      slowThermo(StyleMentions(grid, "slow_thermo")),
      thermo(grid.HasStyleConstraint("thermo") && !slowThermo),
      arrow(ContainsText(grid.style, "arrow")),
      killer(grid.HasStyleConstraint("killer") && !StyleMentions(grid, "serial_killer")),
      palindrome(grid.HasStyleConstraint("palindrome") &&
                 !StyleMentions(grid, "almost_palindrome")),
      renban(grid.HasStyleConstraint("renban")),
      kropki(grid.HasStyleConstraint("kropki")),
      xv(grid.HasStyleConstraint("xv")),
      allDotsShown(kropki && !IsPresentedWith(grid, "partial_kropki")),
      allXVShown(xv && !IsPresentedWith(grid, "partial_xv")),
      negativeDominoes((kropki || xv) &&
                       (!kropki || (allDotsShown && grid.HasStyleConstraint("negative_kropki"))) &&
                       (!xv || (allXVShown && grid.HasStyleConstraint("negative_xv")))) {}

bool IsPresentedWith(const PE_PuzzleGrid& grid, std::string_view constraint) {
  return AnyStyleKey(grid, [constraint](std::string_view key) {
    return key == constraint || PuzzleGrid::HasStyleConstraint(constraint, key);
  });
}

bool StyleMentions(const PE_PuzzleGrid& grid, std::string_view word) {
  // Only the key is put in lower case, so `word` has to be passed in lower case.
  return AnyStyleKey(grid,
                     [word](std::string_view key) { return ContainsText(ToLower(key), word); });
}

}  // namespace lanternfold::solving
