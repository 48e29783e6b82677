/*
 * Declares how a Qt key event becomes the engine's KeyChanged.
 */
#pragma once

#include "engine/input/input_event.h"

class QKeyEvent;

namespace lanternfold {

KeyChanged TranslateKey(const QKeyEvent& event);

}  // namespace lanternfold
