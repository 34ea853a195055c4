#pragma once
// The game window: the 80 spots, the meters, the message displays, the five
// picture buttons and the autoplay progress, with the machine's play.
//
// The handlers live in files named for what they do: board.cpp (set-up,
// waits, sounds), reveal.cpp, payout.cpp (with the table in paytable.h),
// deal.cpp, betting.cpp and buttons.cpp (the picture buttons' faces) here;
// the ticket's operations in src/ticket. Other windows change this one only
// through its public operations, never through its controls.
//
// Every procedure that can wait, and so process window events, checks
// unloaded() after the wait and returns without touching anything more: the
// window may be unloaded during the wait, and the registry keeps the object
// alive until then (see registry.h for which procedures hold a scope).

#include <array>
#include <optional>
#include <span>
#include <string>

#include "common/form.h"
#include "common/global.h"

namespace keno {

class Board final : public Form {
public:
    static constexpr const char* kName = "board";
    explicit Board(Registry& registry);

    // --- set-up, waits and sounds
    void delay();
    void delay2(const Long& z);
    void dealsound();
    void hitsound();
    void checksound();
    void moneysound();
    void hoppersound();

    // --- reveal and clearing
    void shownumber(const Integer& n);
    void cleardeal();

    // --- paytable and payout
    void findwin(const Integer& hits, const Integer& spots);
    void payout(const Double& win);

    // --- the deal
    void go();
    // Whether a deal is under way: from the booking of its bet to its end.
    // Other windows act beside it during its waits.
    bool dealing() const { return betsHeld_ > 0; }
    // A deal cut short during its reveal (its window unloaded, the last
    // game read over it) is settled as if it had run to its end: the win of its drawn
    // numbers lands in credits at once and in the totals. The deal then
    // reveals no more and looks nothing up.
    void settleDeal();

    // The player's whole balance as it stands: the credits, the coins bet
    // on a deal not yet dealt, the win of the numbers a deal has drawn and
    // not yet paid, and the rest of a win already booked but still being
    // counted in. The bet of a deal under way is spent.
    Double heldCredits() const;
    // What the drawn numbers of the reveal under way would pay were it to
    // run to its end now; 0 with no reveal under way. Not yet in the totals.
    Double drawnWin() const;

    // --- betting
    void betone_click();
    void play4_button_click();
    void start_button_click();
    // The ticket check before every deal the player sets going (Start, Play
    // 4 and the autoplay window's GO): 2 to 10 marks, or the message and
    // false.
    bool spotCheck();

    // --- the Change button (change_button.cpp): the settings window beside
    // the game, with the totals filled in
    void change_button_click();

    // --- what the other windows ask of this one
    // Autoplay takes the Change button away for its run; its face stays.
    void setChangeEnabled(bool on);
    // The credit meter from the credits; `now` repaints it at once.
    void showCredits(bool now = false);

    // --- autoplay (autoplay.cpp): x deals of y coins each, y from 1 to 4
    void autokeno(const Long& x, const Long& y);

    // --- the ticket
    void clearchecks();
    void lockspots();
    void unlockspots();
    void gamesettings();
    void erase_button_click();
    void spot_click(int n);

    // The three images of spot n (1 to 80).
    Control& c(int n) { return *spots_c_[static_cast<std::size_t>(n)]; }
    Control& h(int n) { return *spots_h_[static_cast<std::size_t>(n)]; }
    Control& d(int n) { return *spots_d_[static_cast<std::size_t>(n)]; }

protected:
    void onLoad() override;
    void onClick(Control& control) override;
    void onKeyDown(Integer& keyCode, Integer shift) override;
    // The desktop's close request asks the quit question (board.cpp).
    void onQueryUnload(Integer& cancel, UnloadMode mode) override;
    // A deal cut short by its window going away settles first (deal.cpp).
    void onUnload() override;

private:
    class HeldBet;
    class OwedWin;

    // The picture buttons (buttons.cpp) and how each looks: lit and taking
    // clicks, dim and ignoring them, or lit but ignoring them (Play 4 as a
    // game opens, before the first coin).
    enum class Button { BetOne, Play4, Start, Erase, Change };
    enum class ButtonState { Lit, Dim, LitOff };
    Control& button(Button which);
    // The face, pressed face and enabled state of `which` for `state`.
    void setButton(Button which, ButtonState state);
    // The end of every deal that leaves credits: the bet buttons lit for the
    // next turn, the ticket locked.
    void armNextTurn();
    // The board as a finished deal leaves it, for a deal that failed part-way
    // with its buttons dimmed and the hourglass up (autoplay.cpp).
    void rearm();

    void play(const char* file);
    bool countUp(Double end);

    static constexpr int kRevealed = 20;

    std::array<Control*, kSpots + 1> spots_c_{};
    std::array<Control*, kSpots + 1> spots_h_{};
    std::array<Control*, kSpots + 1> spots_d_{};
    // Deals holding their booked bet in coinsin (an autoplay run started
    // during a deal's wait nests a second one), and the part of their
    // booked wins not yet in credits.
    int betsHeld_ = 0;
    Double owed_ = 0;
    // The numbers of the reveal under way, in the order they are shown; a
    // deal begun inside its wait replaces them, and that deal's end, or a
    // settling, clears them.
    std::optional<std::array<Integer, kRevealed>> drawn_;
};

// What quitting and Save Game store as the credits: the game window's held
// balance, or the credits and the coins bet when there is no game window.
Double heldCredits(Registry& registry);
// The win of a reveal under way, which those held credits count and the
// totals do not yet: what quitting and Save Game add to coinsout and hopper2.
Double drawnWin(Registry& registry);

// Where the clickable image of spot n (1 to 80) lies on the board.
struct SpotRect {
    int x = 0, y = 0, w = 0, h = 0;
};
SpotRect spotRect(int n);

// The design of the game window, shared with the view.
const FormRow& boardFormRow();
std::span<const ControlRow> boardControlRows();

}  // namespace keno
