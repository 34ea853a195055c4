#pragma once
// The player's regional number settings, as Qt reads them from the
// environment (LC_ALL, LC_NUMERIC, LANG), with or without the C library's
// data for that region.

#include "common/ports.h"

namespace keno::qtui {

class QtLocale final : public keno::Locale {
public:
    // Puts the C library's number format back to "C" (see the .cpp).
    QtLocale();
    NumberSeparators separators() override;
};

}  // namespace keno::qtui
