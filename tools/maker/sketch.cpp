#include "maker/sketch.h"

#include "exact/rules.h"
#include "exact/search.h"
#include "exact/verdict.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold::maker {
namespace {

// A clue that is this hard to satisfy is not worth keeping. A rule of the whole grid must be.
constexpr int kGuessesPerClue = 300;
constexpr int kGuessesPerRule = 50000;
constexpr int kMostFailedSearches = 40;
constexpr int kMostDrawings = 1500;

// Changes the digits if they break a rule. The totals already drawn are rules too, so they stay.
bool Satisfy(Sketch& sketch, int guesses, Random& random) {
  const exact::Problem problem = exact::ProblemOf(*sketch.Grid());
  if (exact::FindBreach(problem).empty()) return true;
  const auto found = exact::FindSolutions(problem, {.solutions = 1, .guesses = guesses}, &random);
  if (!found.empty()) sketch.solution = found.front();
  return !found.empty();
}

// Succeeds with somewhat fewer clues than were asked for when no more fit.
bool AddClues(Sketch& sketch, Canvas& canvas, const Ingredient& ingredient, Steps steps) {
  int drawn = 0;
  int failedSearches = 0;
  for (int tries = 0; tries < kMostDrawings && failedSearches < kMostFailedSearches; ++tries) {
    Canvas nextCanvas = canvas;
    nextCanvas.solution = sketch.solution;
    const int length = canvas.Dice().Range(ingredient.shortest, ingredient.longest + 1);
    const Drawing drawing = ingredient.variant->pen(nextCanvas, {ingredient.count, length, steps});
    if (drawing.empty()) continue;
    Sketch next = sketch;
    next.clues += Join(drawing, "");
    if (!Satisfy(next, kGuessesPerClue, canvas.Dice())) {
      ++failedSearches;
      continue;
    }
    sketch = next;
    canvas = nextCanvas;
    drawn += drawing.size();
    if (drawn >= ingredient.count) break;
  }
  return drawn > 0 && (ingredient.count == kFillTheBoard || 3 * drawn >= 2 * ingredient.count);
}

}  // namespace

std::string Sketch::Text() const {
  std::string text = StyleText(variants) + clues;
  for (int cell = 0; cell < size * size; ++cell) {
    text += "cell:" + std::to_string(cell / size + 1) + ":" + std::to_string(cell % size + 1) +
            ":" + std::to_string(solution[cell]) + (givens[cell] ? ":true\n" : ":false\n");
  }
  return text;
}

std::optional<Sketch> LayOut(const LevelRecipe& recipe, Symmetry symmetry, Random& random) {
  Sketch sketch = {.size = recipe.size};
  sketch.solution.fill(1);
  if (!Satisfy(sketch, kGuessesPerRule, random)) return std::nullopt;
  Canvas canvas(recipe.size, symmetry, random);
  const Steps steps = random.Range(0, 2) == 0 ? Steps::Orthogonal : Steps::Any;
  for (const Ingredient& ingredient : recipe.ingredients) {
    AddUnique(sketch.variants, ingredient.variant);
    const bool fits = ingredient.variant->pen ? AddClues(sketch, canvas, ingredient, steps)
                                              : Satisfy(sketch, kGuessesPerRule, random);
    if (!fits) return std::nullopt;
  }
  return sketch;
}

}  // namespace lanternfold::maker
