#pragma once

#include <exception>

namespace lanternfold {

void ReportHookFailure(const std::exception& failure);

// Calls into a component. An exception is logged and ends only this call.
template <class Call>
void RunHook(Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportHookFailure(failure);
  }
}

}  // namespace lanternfold
