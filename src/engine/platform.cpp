/*
 * Finds the running stage's platform and passes a link on to its browser only if the link is a web
 * address.
 */
#include "engine/platform.h"

#include <algorithm>
#include <cctype>

#include "engine/stage.h"
#include "support/debug_log.h"

namespace lanternfold {

Platform& Platform::Current() { return Stage::Current().GetPlatform(); }

void Platform::OpenLink(std::string_view address) {
  if (IsWebAddress(address)) {
    OpenInBrowser(std::string(address));
  } else {
    DebugLog("not opening a link that is no web address: ", address);
  }
}

bool Platform::IsWebAddress(std::string_view address) {
  const auto hasScheme = [&](std::string_view scheme) {
    return address.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(),
                      [](char wanted, unsigned char c) { return wanted == std::tolower(c); });
  };
  // Taken as unsigned, bytes from 0x80 up are not mistaken for control characters, so UTF-8 text
  // passes.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::none_of(address.begin(), address.end(), isBlankOrControl);
}

}  // namespace lanternfold
