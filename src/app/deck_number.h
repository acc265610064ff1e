#pragma once

#include <string>

// The text of a stored single-precision number (internal units) as a calculation input: in
// inch-pound units, held in single precision, with six decimals. The house form and the batch
// both hand an unedited house to the engine this way, so that one house gets the same deck from
// either.
std::string DeckNumberText(float stored, int quantity);
