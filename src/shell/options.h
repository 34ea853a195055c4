#pragma once
// The settings window: the game's menu of games, preferences, paytable and
// statistics panels, and the way back to the game with Apply.
//
// The handlers live in files named for what they do: options.cpp (load,
// activation, the game menu, Apply and Cancel), options_store.cpp (the
// settings store and quitting), options_savedgame.cpp (Load Game and Save
// Game, with the file format in savedgame.h), options_display.cpp (full
// screen, speed bar, sound), options_stats.cpp (paytable and statistics
// panels, return percentage) and options_bonus.cpp (the key-sum bonus).
// Other windows change this one only through its public operations.
//
// Handlers that show a message box or open another window check unloaded()
// afterwards: the quit question or a message may be answered while a deal
// runs beneath it (registry.h says why the object is still there to ask).

#include <span>
#include <string>

#include "common/form.h"
#include "common/global.h"
#include "shell/display_mode.h"

namespace keno {

class SettingsBatch;
class StoreSnapshot;

class Options final : public Form {
public:
    static constexpr const char* kName = "options";
    explicit Options(Registry& registry);

    // --- load, activation, the game menu, Apply and Cancel
    void form_load();
    void options_activate();
    void cmdOK_Click();
    void cmdCancel_click();
    void moremoney_click();
    void newgame_click();
    void lastgame_click();
    void aboutform_click();
    void automenu_click();
    void printer_click();

    // --- settings store and quitting
    void getoptions(const StoreSnapshot& stored);
    // Puts the game stored at the last quit in place: reads its four totals
    // and 80 marks and, when all are sound, settles a deal under way into
    // the game it leaves, then takes them over. All or nothing: when any
    // stored value is damaged, nothing changes and false is returned.
    bool restorelastgame();
    void savechecks(SettingsBatch& batch) const;
    void savesession();
    void exit_click();
    void options_queryunload(Integer& cancel);
    // The quit question and everything after a Yes, for every way of
    // quitting (the game window's close request too). True when the program
    // was ended; false when the player chose to stay.
    bool quit();
    // What a quit's Yes stores, stored without asking, for a program that
    // is being ended from outside (logout, shutdown, Ctrl+C). A store that
    // cannot be written is not asked about: nobody is there to answer.
    void storeForShutdown();

    // --- saved-game files
    void savegame_click();
    void loadgame_click();

    // --- display mode and preferences
    void ChangeRes(Single& iWidth, Single& iHeight);
    void fullscreenmode_click();
    void HScroll1_change();
    void speedlabels(int value);
    void soundon_click();
    void soundoff_click();

    // --- paytable and statistics panels
    void clicksound();
    void pay_click(Integer index);
    void hidepaytable();
    void displaypaytable();
    void showpaytable_click();
    void stats_click();
    // bet_total, credits_won and deals_label from the three totals, each
    // repainted at once: grouped by thousands as the statistics panel shows
    // them, or plain as the game window leaves them when the credits run out.
    enum class Grouping { Thousands, None };
    void fillTotals(Grouping grouping = Grouping::Thousands);
    // The return percentage, coinsout / totalbet, into returnpercent and the
    // payrate label; with either total at 0 the player is told it is not
    // available yet and payrate reads "N/A".
    void returnrate();
    // The return percentage as the payrate label shows it.
    const std::string& payrate() const;

    // --- what the other windows ask of this one
    // Get 100 Credits shown and focused, for a player out of credits.
    void offerMoreCredits();
    // Apply taken away until something changes (the Change button opens the
    // window with nothing to apply).
    void setApplyEnabled(bool on);
    // The Full Screen Mode entry enabled and ticked, for a run that starts in
    // the full-screen mode.
    void markFullScreen();

    // --- the hidden bonus
    void secrets(Integer& keyed);
    Integer keypressed() const { return keypressed_; }

    // The two constants of the saved-game check.
    static constexpr Integer kSecret = 1321;
    static constexpr Integer kCrypt = 97;
    // The key-code sum that earns the bonus, and what it pays.
    static constexpr Integer kSecretSum = 781;
    static constexpr Double kBonusCredits = 100000;

protected:
    void onLoad() override;
    void onActivate() override;
    void onClick(Control& control) override;
    void onKeyDown(Integer& keyCode, Integer shift) override;
    void onQueryUnload(Integer& cancel, UnloadMode mode) override;
    void onChange(Control& control) override;

private:
    void storeOnQuit();
    // "lastcredits" and "previousgame", read once when the window is made,
    // so that every Last Game of the run restores the state of the last quit.
    void readlastsession(const StoreSnapshot& stored);
    // Back to the desktop size measured at start-up.
    void restoreDesktop();
    void showStatistics();
    // Unloads the game window and shows it again, so that its load handler
    // starts it for the game type in force.
    void restartBoard();
    bool boardVisible();

    Integer keypressed_ = 0;
    Integer secret_ = 0;
    Integer crypt_ = 0;
    // The stored "lastcredits" could not be read when the window was made,
    // so Last Game has nothing sound to restore.
    bool lastcreditsDamaged_ = false;
    int activations_ = 0;
};

// The design of the settings window, shared with the view.
const FormRow& optionsFormRow();
std::span<const ControlRow> optionsControlRows();

}  // namespace keno
