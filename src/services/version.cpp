#include "services/version.h"

namespace lanternfold {

// Only this file is built anew when the version changes.
std::string_view ProgramVersion() { return LANTERNFOLD_VERSION; }

}  // namespace lanternfold
