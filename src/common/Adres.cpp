// Percent-encoding of file names in the addresses of generated pages.
#include "common/Adres.h"

namespace velmora::common {

std::string Adres(const std::string& naam, AdresPlek plek) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uit;
    uit.reserve(naam.size());
    for (const char c : naam) {
        // Bytes are tested as unsigned, since a plain char may be signed and a UTF-8 byte such as
        // 0xC3 would then count as below 32. "#" is 35, 2 times 16 plus 3, and becomes "%23".
        const auto b = static_cast<unsigned char>(c);
        const bool codeer = c == '%' || c == '#' || c == '?' || b < 32 || b == 127 ||
                            (plek == AdresPlek::Srcset && (c == ',' || c == ' '));
        if (codeer) {
            uit += '%';
            uit += hex[b >> 4];
            uit += hex[b & 15];
        } else {
            uit += c;
        }
    }
    return uit;
}

}  // namespace velmora::common
