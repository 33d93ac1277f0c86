// The saved-solutions file: the record text of a solution.
#pragma once

#include "model/puzzle.h"

#include <QString>

namespace tessaloop {

// 39 fields joined by ";": the slots, the angles and the mirror flags ("-1" or "0") of pieces 1 to 13.
QString SolutionRecord(const Solution &solution);

} // namespace tessaloop
