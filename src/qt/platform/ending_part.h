#pragma once
// A part that an object plays, while it lives, in one way the program ends
// (a signal, the X server going away): its work runs on the game's thread
// when that ending comes. Each object is its own registration: with several
// alive, every one's work runs, the newest first, and destroying one takes
// away only its own. Made, run and destroyed on the game's thread, so the
// list needs no lock.

#include <functional>
#include <vector>

namespace keno::qtui {

class EndingPart {
public:
    // The live parts of one way of ending, oldest first.
    using Parts = std::vector<const EndingPart*>;

    EndingPart(Parts& parts, std::function<void()> work);
    ~EndingPart();
    EndingPart(const EndingPart&) = delete;
    EndingPart& operator=(const EndingPart&) = delete;

    // The work of every part alive now, the newest first; a work that
    // destroys a part does not change who runs.
    static void runAll(const Parts& parts);

private:
    Parts& m_parts;
    std::function<void()> m_work;
};

}  // namespace keno::qtui
