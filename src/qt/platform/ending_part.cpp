/*
 * Keeps each part in its shared list from construction to destruction, and runs the listed works
 * newest first.
 */
#include "ending_part.h"

#include <algorithm>

namespace keno::qtui {

EndingPart::EndingPart(Parts& parts, std::function<void()> work) : m_parts(parts), m_work(std::move(work)) {
    m_parts.push_back(this);
}

EndingPart::~EndingPart() { m_parts.erase(std::remove(m_parts.begin(), m_parts.end(), this), m_parts.end()); }

void EndingPart::runAll(const Parts& parts) {
    // Copied so that a work which destroys a part, erasing it from `parts`, cannot invalidate this
    // loop.
    const Parts alive = parts;
    for (auto part = alive.rbegin(); part != alive.rend(); ++part)
        if ((*part)->m_work) (*part)->m_work();
}

}  // namespace keno::qtui
