// Fuzzes the line-list loader: any bytes parse, and the lines written back read as the same lines.
#include "store/line_list.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tessaloop::LineList list;
    list.Parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    tessaloop::LineList again;
    again.Parse(list.Serialize());
    if (again.lines != list.lines || again.had_byte_order_mark != list.had_byte_order_mark)
        std::abort();
    return 0;
}
