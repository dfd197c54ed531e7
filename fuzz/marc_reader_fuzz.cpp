// Feeds arbitrary bytes to the exchange-file reader: it must return, whatever the file holds,
// without reading outside its input, and every text it gives back must be valid Unicode.
#include "marc_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const kodrix::marc::ReadRecord &record : kodrix::marc::readIso2709(bytes)) {
        for (const kodrix::marc::Field &field : record.fields) {
            if (!field.data.isValidUtf16()) std::abort();
            for (const kodrix::marc::Subfield &sub : field.subfields)
                if (!sub.value.isValidUtf16()) std::abort();
        }
    }
    int dropped = 0;
    if (!kodrix::marc::fromMarc8(bytes, &dropped).isValidUtf16()) std::abort();
    return 0;
}
