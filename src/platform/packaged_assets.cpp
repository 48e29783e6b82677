/*
 * Reads a text from the Qt resources built into the program; nullopt when it can't be opened.
 */
#include "platform/packaged_assets.h"

#include <QFile>

namespace lanternfold {

std::optional<std::string> ReadPackagedText(std::string_view path) {
  QFile file(":/" + QString::fromUtf8(path.data(), path.size()) + ".txt");
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

}  // namespace lanternfold
