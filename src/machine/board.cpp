// The game window's set-up, its two waits and its five sounds.

#include "machine/board.h"

#include "common/keys.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "shell/options.h"

namespace keno {

Board::Board(Registry& registry) : Form(registry, boardFormRow(), boardControlRows()) {
    for (const auto& c : controls()) {
        const auto spot = static_cast<std::size_t>(c->index());
        if (c->row().array == "c") spots_c_[spot] = c.get();
        if (c->row().array == "h") spots_h_[spot] = c.get();
        if (c->row().array == "d") spots_d_[spot] = c.get();
    }
}

void Board::onLoad() {
    Global& g = this->g();
    const bool starting = g.gametype == gamenew || g.gametype == gamelast || g.gametype == gameresumed;
    if (g.gametype == gamelast) {
        cleardeal();
        lockspots();
        gamesettings();
        g.credits = g.lastcredits;
    } else if (g.gametype == gameresumed) {
        cleardeal();
        lockspots();
        gamesettings();
    } else if (g.gametype == gamenew) {
        lockspots();
        cleardeal();
        clearchecks();
    }
    if (starting) {
        control("coinsin_label").setCaption(plainText(g.coinsin));
        showCredits();
        control("spots_marked").setCaption(plainText(g.spotsmarked));
        control("bottom_display").setPicture("insert_coins");
        setPicture("board2");
        setButton(Button::Start, ButtonState::Dim);
        setButton(Button::Erase, ButtonState::Dim);
        // Bet One takes coins only while there are credits to bet.
        setButton(Button::BetOne, g.credits > 0 ? ButtonState::Lit : ButtonState::LitOff);
        setButton(Button::Play4, ButtonState::LitOff);
        setButton(Button::Change, ButtonState::Lit);
    } else if (!(g.credits > 0)) {
        // No game yet: the button keeps the face it was made with.
        button(Button::BetOne).setEnabled(false);
    }
}

void Board::showCredits(bool now) {
    Control& meter = control("credits_label");
    meter.setCaption(plainText(g().credits));
    if (now) meter.refresh();
}

// The waits run on a 64-bit millisecond counter, so no wait misjudges its end
// where a 32-bit counter would change sign.
void Board::delay() {
    const Long wait = g().drawdelay;
    delay2(wait);
}

void Board::delay2(const Long& z) {
    Clock& clock = platform().clock;
    const std::int64_t end = clock.ticks() + z;
    do {
        platform().pump.processEvents(end);
    } while (clock.ticks() < end);
}

void Board::play(const char* file) {
    if (g().soundflag == soundplay) platform().sound.playSync(file);
}

void Board::dealsound() { play("deal.wav"); }
void Board::hitsound() { play("hit.wav"); }
void Board::checksound() { play("check.wav"); }
void Board::hoppersound() { play("open.wav"); }

void Board::moneysound() {
    if (g().soundflag == soundplay) {
        platform().sound.playSync("money.wav");
    } else {
        const Long wait = 50;
        delay2(wait);
    }
}

void Board::onClick(Control& control) {
    static constexpr Route<Board> kClicks[] = {
        {"betone", [](Board& b, Control&) { b.betone_click(); }},
        {"play4_button", [](Board& b, Control&) { b.play4_button_click(); }},
        {"start_button", [](Board& b, Control&) { b.start_button_click(); }},
        {"erase_button", [](Board& b, Control&) { b.erase_button_click(); }},
        {"change_button", [](Board& b, Control&) { b.change_button_click(); }},
        {"c", [](Board& b, Control& spot) { b.spot_click(spot.index()); }},
    };
    route(kClicks, *this, control);
}

// The game window has no close box, but the desktop still asks it to close
// (Alt+F4, the task bar). Unloading it would drop the game unsaved, and with
// no other window shown end the program unasked: the request takes the road
// of Exit instead, and the window stays whatever the answer.
void Board::onQueryUnload(Integer& cancel, UnloadMode mode) {
    if (mode == UnloadMode::Code) return;
    cancel = 1;
    registry().get<Options>().quit();
}

void Board::onKeyDown(Integer& keyCode, Integer /*shift*/) {
    if (keyCode == keys::Escape) g().cancelauto = 1;
}

}  // namespace keno
