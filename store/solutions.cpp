// Saved solutions: the record text.
#include "solutions.h"

#include <QStringList>

namespace tessaloop {

QString SolutionRecord(const Solution &solution)
{
    QStringList fields;
    for (int p = 1; p <= piece_count; ++p)
        fields << QString::number(solution.piece_slot_address[p]);
    for (int p = 1; p <= piece_count; ++p)
        fields << QString::number(solution.piece_angle[p]);
    for (int p = 1; p <= piece_count; ++p)
        fields << (solution.piece_is_flipped[p] ? QStringLiteral("-1") : QStringLiteral("0"));
    return fields.join(u';');
}

} // namespace tessaloop
