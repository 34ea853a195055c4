// The number texts the game reads from its meters, boxes and store: any text
// reads as a whole, finite number or as nothing, and the game's own texts of
// a number read back as that number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/numbers.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const keno::NumberSeparators kLocales[] = {
        {",", "."}, {".", ","}, {"\u202F", ","}};
    for (const keno::NumberSeparators& separator : kLocales) {
        const auto v = keno::parseWholeNumber(text, separator);
        if (!v) continue;
        FUZZ_CHECK(std::isfinite(*v) && std::floor(*v) == *v);
        const auto plain = keno::parseWholeNumber(keno::plainText(*v), separator);
        FUZZ_CHECK(plain && *plain == *v);
        if (*v != 0) {
            const auto grouped = keno::parseWholeNumber(keno::patternText(*v, separator), separator);
            FUZZ_CHECK(grouped && *grouped == *v);
        }
    }

    // The formatters take any double, the odd ones included.
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        (void)keno::plainText(value);
        for (const keno::NumberSeparators& separator : kLocales) {
            (void)keno::patternText(value, separator);
            (void)keno::percentText(value, separator);
        }
    }
    return 0;
}
