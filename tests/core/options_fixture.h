#pragma once
// The settings window over the fake platform, with the moves its tests keep
// making: fill the settings store, open the window as the program does,
// start a game on the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "common/registry.h"
#include "fake/fake_platform.h"
#include "machine/board.h"
#include "shell/options.h"

namespace keno::testing {

class OptionsTest : public ::testing::Test {
protected:
    fake::World w;
    Global& g = w.g;
    fake::FakePlatform& fake = w.fake;

    // The settings store as the game writes it: "options" for most keys.
    void store(const std::string& key, const std::string& value, const std::string& section = "options") {
        fake.store.values[fake::FakeStore::path(kAppTitle, section, key)] = value;
    }
    std::string stored(const std::string& key, const std::string& section = "options") {
        return fake.store.get(kAppTitle, section, key);
    }

    // The window made (its load runs) but not yet shown.
    Options& options() { return w.registry.get<Options>(); }
    // Shown as the splash shows it, so that its activation runs.
    Options& shown() {
        Options& o = options();
        o.show();
        return o;
    }
    Control& ctl(std::string_view name) { return options().control(name); }
    bool boardLoaded() const { return w.registry.isLoaded(Board::kName); }
    Board& board() { return w.registry.get<Board>(); }

    // A game on the board with `credits`, as New Game and its notice leave
    // it, and the settings window hidden.
    Board& playing(Double credits = 50) {
        Options& o = shown();
        g.gametype = gamenew;
        g.credits = credits;
        if (Form* b = w.registry.find(Board::kName)) b->unload();
        Board& b = board();
        b.show();
        o.hide();
        return b;
    }

    // Tags the game window in play, so that a later look can tell whether
    // it is still that one or a fresh one started since (a freed window's
    // address may be taken by the next).
    void tag(Board& b) { b.control("hits_label").setCaption("tagged"); }
    bool sameBoard() const {
        const Form* f = w.registry.find(Board::kName);
        return f != nullptr && f->control("hits_label").caption() == "tagged";
    }

    long count(const std::string& line) const {
        return std::count(fake.timeline.begin(), fake.timeline.end(), line);
    }

    // The answer to the next message box, such as the quit question.
    void answer(MsgResult r) { fake.dialogs.answers.push_back(r); }
    // The store as it stands now, to tell later whether anything was stored.
    void remember() { before_ = fake.store.values; }
    bool storeUnchanged() const { return fake.store.values == before_; }

private:
    std::map<std::string, std::string> before_;
};

}  // namespace keno::testing
