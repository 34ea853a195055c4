// The game window's set-up, its two waits and its five sounds.

#include "machine/board.h"

#include "common/keys.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace keno {

Board::Board(Registry& registry) : Form(registry, boardFormRow(), boardControlRows()) {
    for (int n = 1; n <= kSpots; ++n) {
        const std::string num = std::to_string(n);
        spots_c_[static_cast<std::size_t>(n)] = &control("c" + num);
        spots_h_[static_cast<std::size_t>(n)] = &control("h" + num);
        spots_d_[static_cast<std::size_t>(n)] = &control("d" + num);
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
        setButton(Button::BetOne, ButtonState::Lit);
        setButton(Button::Play4, ButtonState::LitOff);
        setButton(Button::Change, ButtonState::Lit);
    }
    if (!(g.credits > 0)) button(Button::BetOne).setEnabled(false);
}

void Board::showCredits(bool now) {
    Control& meter = control("credits_label");
    meter.setCaption(plainText(g().credits));
    if (now) meter.refresh();
}

// The waits run on a 64-bit millisecond counter, so no wait misjudges its end
// where a 32-bit counter would change sign.
void Board::delay() {
    HandlerScope scope(*this);
    const Long wait = g().drawdelay;
    delay2(wait);
}

void Board::delay2(const Long& z) {
    HandlerScope scope(*this);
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
    HandlerScope scope(*this);
    if (g().soundflag == soundplay) {
        platform().sound.playSync("money.wav");
    } else {
        const Long wait = 50;
        delay2(wait);
    }
}

void Board::onClick(std::string_view name) {
    if (name == "betone") return betone_click();
    if (name == "play4_button") return play4_button_click();
    if (name == "start_button") return start_button_click();
    if (name == "erase_button") return erase_button_click();
    if (name == "change_button") return change_button_click();
    if (name.size() >= 2 && name[0] == 'c' && name[1] >= '1' && name[1] <= '9') {
        int n = 0;
        for (char ch : name.substr(1)) {
            if (ch < '0' || ch > '9') return;
            n = n * 10 + (ch - '0');
        }
        if (n >= 1 && n <= kSpots) spot_click(n);
    }
}

void Board::onKeyDown(Integer& keyCode, Integer /*shift*/) {
    if (keyCode == keys::Escape) g().cancelauto = 1;
}

}  // namespace keno
