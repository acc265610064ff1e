#pragma once

#include "platform/db_value.h"

#include <string>

// A stored number in the display units of its quantity (0: none) with a fixed count of decimals,
// converted in single precision as the library columns hold it; empty for NULL, so that a missing
// value does not show as 0, and the mark for a number no screen can show (ShowableNumber).
std::string StoredNumberText(const CDbValue& value, int quantity, int decimals);
