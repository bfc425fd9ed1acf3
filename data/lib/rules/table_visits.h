// For a character who goes from table to table on his own. Whom he picks, and what he does there,
// is the level's.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// The node where a visitor stands: the one that a walking entertainer performs on.
String visitorNodeOf(Name table);

// A step: the visitor whose list it is sets off for the table. It does not hold.
StepList setOffForTable(Name table);

}  // namespace kalira
