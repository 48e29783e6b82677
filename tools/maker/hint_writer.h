#pragma once

#include <string>
#include <vector>

#include "exact/problem.h"

namespace lanternfold::maker {

// Written hints for a puzzle that can be solved without guessing: where its first digit is, then
// its turning points in the order that a solver meets them. They retell real steps of a solve.
std::vector<std::string> WriteHints(const exact::Problem& problem);

}  // namespace lanternfold::maker
