// Save Game and Load Game: the game in play to a "*.ksg" file of the
// player's choosing and back (the format is in savedgame.h).
//
// A file is read and checked whole before any of it is taken: a damaged or
// altered file is refused with "This is not a valid saved game" and the game
// in play is left exactly as it was. Failures to read or write are told to
// the player, so a save that did not happen never looks like one that did.

#include "common/registry.h"
#include "machine/board.h"
#include "shell/options.h"
#include "shell/savedgame.h"

namespace keno {

void Options::savegame_click() {
    Global& g = this->g();
    control("cmdOK").setEnabled(true);
    secret_ = kSecret;
    crypt_ = kCrypt;
    // The file holds the whole balance: coins bet and not yet dealt are the
    // player's, and so is a win still being counted. The game on the board
    // keeps its bet as it is.
    const Double held = heldCredits(registry());
    const CreditSeal seal = sealCredits(held, secret_, crypt_);
    g.creditseal1 = seal.creditseal1;
    g.creditseal2 = seal.creditseal2;

    SavedGame game = savedGameFrom(g);
    game.credits = held;
    // A win drawn and not yet paid is in the held credits, so it belongs in
    // the file's totals too, as it will be in the game's.
    const Double drawn = drawnWin(registry());
    game.coinsout += drawn;
    game.hopper2 += drawn;
    if (!fitsSavedGame(game)) {
        msgbox("This game is too large to be saved to a file.", MsgButtons::Ok, {}, MsgIcon::Exclamation);
        return;
    }
    const std::optional<std::string> path = platform().dialogs.saveFile(kSavedGameFilter);
    if (unloaded() || !path || path->empty()) return;
    if (!writeSavedGameFile(platform().files, *path, game))
        msgbox("The game could not be saved to " + *path + ".", MsgButtons::Ok, {}, MsgIcon::Exclamation);
}

void Options::loadgame_click() {
    secret_ = kSecret;
    crypt_ = kCrypt;
    const std::optional<std::string> path = platform().dialogs.openFile(kSavedGameFilter);
    if (unloaded() || !path || path->empty()) return;

    const std::optional<std::string> text = readSavedGameFile(platform().files, *path);
    if (!text) {
        msgbox("The saved game " + *path + " could not be read.", MsgButtons::Ok, {}, MsgIcon::Exclamation);
        return;
    }
    const SavedGameRead read = parseSavedGame(*text, secret_, crypt_);
    // A game saved before any credits were given has nothing to continue:
    // the load ends without a word and the game in play goes on.
    if (read.problem == SavedGameProblem::NoCredits) return;
    if (!read.game) {
        msgbox("This is not a valid saved game");
        return;
    }
    if (unloaded()) return;

    // The game window goes first, so that a deal it cut short settles into
    // the balance that the file then replaces.
    if (Form* board = registry().find(Board::kName)) board->unload();
    Global& g = this->g();
    applySavedGame(*read.game, g);
    g.gametype = gameresumed;
    g.coinsin = 0;
    g.spotsmarked = 0;
    control("cmdOK").setEnabled(true);
    registry().get<Board>().show();
    if (unloaded()) return;
    hide();
}

}  // namespace keno
