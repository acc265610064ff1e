#pragma once

#include "platform/db_value.h"

#include <optional>

// Whether a screen can show a stored number: the one judgement of the house form and of every
// list. It can when it is a number within single precision, the range of the float fields and
// columns, both as stored and in the display units of its quantity (0: none); then this gives
// the number in display units. Otherwise the screen shows the mark for a number it cannot show
// (unshownNumberMark). The number is judged as stored, before any conversion to a float, which
// would round one just above the largest float down to it.
std::optional<double> ShowableNumber(double stored, int quantity);
// The same of a column value: a text counts where it is a number as it stands; NULL is none.
std::optional<double> ShowableNumber(const CDbValue& stored, int quantity);
