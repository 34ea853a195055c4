#pragma once
// A game window over the fake platform, with the few moves the board tests
// keep making: start a game of a given type with a given ticket, steer the
// draw, and read what the controls show.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "machine/board.h"

namespace keno::testing {

class BoardTest : public ::testing::Test {
protected:
    fake::World w;
    Global& g = w.g;
    fake::FakePlatform& fake = w.fake;

    // Loads the game window as the shell does: the shared state first, then
    // the first reference runs the load handler.
    Board& load(Integer gametype, Double credits = 50) {
        g.gametype = gametype;
        g.credits = credits;
        return w.registry.get<Board>();
    }

    // A resumed game whose ticket holds exactly these marks.
    Board& loadTicket(std::initializer_list<int> spots, Double credits = 50) {
        for (int n : spots) g.checks[static_cast<std::size_t>(n)] = checkon;
        g.spotsmarked = 0;
        return load(gameresumed, credits);
    }

    Board& board() { return w.registry.get<Board>(); }
    Control& ctl(std::string_view name) { return board().control(name); }
    const std::string& caption(std::string_view name) { return ctl(name).caption(); }
    const std::string& picture(std::string_view name) { return ctl(name).picture(); }

    // Makes the next draw reveal `first` (numbers 1 to 80, in order) by
    // scripting the fractions the shuffle takes from the generator.
    void scriptDraw(const std::vector<int>& first) {
        std::vector<int> pool(kSpots);
        std::iota(pool.begin(), pool.end(), 0);
        for (int k = kSpots - 1; k >= 0; --k) {
            const std::size_t step = static_cast<std::size_t>(kSpots - 1 - k);
            int r = 0;
            if (step < first.size()) {
                const auto at = std::find(pool.begin(), pool.begin() + k + 1, first[step] - 1);
                if (at == pool.begin() + k + 1) ADD_FAILURE() << "number " << first[step] << " drawn twice";
                r = static_cast<int>(at - pool.begin());
            }
            fake.random.script.push_back((r + 0.5) / (k + 1));
            pool[static_cast<std::size_t>(r)] = pool[static_cast<std::size_t>(k)];
        }
    }

    // 20 numbers to draw: `start`, then the lowest numbers not in `avoid`.
    static std::vector<int> drawAvoiding(const std::vector<int>& avoid, std::vector<int> start = {}) {
        for (int n = 1; n <= kSpots && start.size() < 20; ++n)
            if (std::find(avoid.begin(), avoid.end(), n) == avoid.end() &&
                std::find(start.begin(), start.end(), n) == start.end())
                start.push_back(n);
        return start;
    }

    // The numbers revealed in the last deal, in order, from the tiles' sounds
    // and repaints: "repaint dN" for a drawn spot, "repaint hN" for a hit.
    std::vector<int> revealed() const {
        std::vector<int> out;
        for (const auto& line : fake.timeline)
            if ((line.rfind("repaint d", 0) == 0 || line.rfind("repaint h", 0) == 0) && line.size() > 9 &&
                line[9] >= '1' && line[9] <= '9')
                out.push_back(std::stoi(line.substr(9)));
        return out;
    }

    // Position of the first timeline line equal to `line`, or -1.
    long at(const std::string& line) const {
        auto it = std::find(fake.timeline.begin(), fake.timeline.end(), line);
        return it == fake.timeline.end() ? -1 : it - fake.timeline.begin();
    }
    long lastAt(const std::string& line) const {
        auto it = std::find(fake.timeline.rbegin(), fake.timeline.rend(), line);
        return it == fake.timeline.rend() ? -1 : static_cast<long>(fake.timeline.rend() - it) - 1;
    }
    // Everything a player could see of the window, and the shared counts the
    // board keeps, as one comparable value.
    struct Snapshot {
        std::vector<std::string> controls;
        std::string picture, focus;
        Pointer pointer;
        Double credits;
        Integer coinsin, spotsmarked, hits, drawcount;
        std::vector<Single> checks;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() {
        Board& b = board();
        Snapshot s{{}, b.picture(), b.focus(), b.pointer(), g.credits, g.coinsin, g.spotsmarked, g.hits,
                   g.drawcount, std::vector<Single>(g.checks.begin(), g.checks.end())};
        for (const auto& c : b.controls())
            s.controls.push_back(c->name() + "|" + c->caption() + "|" + c->picture() + "|" + c->pressedPicture() +
                                 "|" + (c->visible() ? "v" : "-") + (c->enabled() ? "e" : "-"));
        return s;
    }

    long count(const std::string& line) const {
        return std::count(fake.timeline.begin(), fake.timeline.end(), line);
    }
};

}  // namespace keno::testing
