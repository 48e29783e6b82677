#pragma once

#include <string>
#include <vector>

#include "analyser/technique_data.h"

// From the steps of a finished solve to its grades. Grades are stored in files, so the arithmetic
// is single precision and its order must not change.
namespace lanternfold::analyser {

struct UseCount {
  const TechniqueData* row;
  int count;
};

// Every row of a catalogue, used or not, in order.
using UseCounts = std::vector<UseCount>;

// `steps` must point into `catalogue`.
UseCounts CountUses(const Catalogue& catalogue, const StepOrder& steps);

// 0 to 10: the mean of the steps' difficulties, each weighted by its cube, so that a few hard steps
// outweigh many easy ones.
int GetDifficulty(const UseCounts& techniquesUsed);

// Rewards variety: a row counts for less with each use, and tedious ones count against the puzzle.
float GetQuality(const UseCounts& techniquesUsed);

// The quality, scaled by how far the steps about nines are spread through the solve. `hints` holds
// the sentence of each step.
float GetQualityQueen(const UseCounts& techniquesUsed, const StepOrder& techniquesOrder,
                      const std::vector<std::string>& hints, bool debug);

// The uses by code, such as "hs,31,hp,2", in the order in which the catalogue first names the
// codes.
std::string GetTechniquesString(const UseCounts& techniquesUsed);

}  // namespace lanternfold::analyser
