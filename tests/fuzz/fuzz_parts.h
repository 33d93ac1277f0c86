// SPDX-License-Identifier: GPL-3.0-or-later
// What the harnesses of the readers share: the puzzle's solved boards, found once, and a text handed to a reader a
// part at a time, as ReadInParts hands a file over.
#pragma once

#include "model/solved_boards.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace fuzz {

inline const tessaloop::SolvedBoards &Solved()
{
    static const tessaloop::SolvedBoards solved = tessaloop::SolvedBoards::Find();
    return solved;
}

// The part's size comes from the first byte, so that the fuzzer tries them all.
inline qsizetype PartSize(const uint8_t *data, size_t size)
{
    return size > 0 ? qsizetype(data[0] % 200) + 1 : 1;
}

// What was not taken, then the next part; until the text's end, or the look answers -1.
inline void LookInParts(QByteArrayView bytes, qsizetype part, const std::function<qsizetype(QByteArrayView, bool)> &look)
{
    QByteArray buffer;
    qsizetype read = 0;
    for (;;) {
        const qsizetype next = std::min(part, bytes.size() - read);
        buffer.append(bytes.sliced(read, next));
        read += next;
        const bool end = read == bytes.size();
        const qsizetype taken = look(buffer, end);
        if (taken < 0 || end)
            break;
        buffer.remove(0, taken);
    }
}

} // namespace fuzz
