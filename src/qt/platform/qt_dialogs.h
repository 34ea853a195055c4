#pragma once
// The game's modal dialogs on Qt: message boxes, the name input box, the
// saved-game file dialogs and the printer dialog. Each runs its own event
// loop and returns the player's answer.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/ports.h"

class QPrinter;
class QWidget;

namespace keno::qtui {

class QtDialogs final : public keno::Dialogs {
public:
    // `printer` gives the printer the game prints on, which the printer
    // dialog chooses; it is asked for only when the dialog is shown.
    // `appTitle` titles the boxes that are given no title.
    using PrinterSource = std::function<QPrinter&()>;
    explicit QtDialogs(PrinterSource printer, QString appTitle = QStringLiteral("Corvana Video Keno"));

    // Application-modal; a system-modal box also stays above every other window.
    // The text is shown as plain text. Escape or the close box answers No in a
    // Yes/No box and OK in an OK box.
    keno::MsgResult message(const keno::MessageSpec& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> openFile(const std::string& filter) override;
    // Asks before replacing an existing file.
    std::optional<std::string> saveFile(const std::string& filter) override;
    // The copies chosen; the printer itself is then left at one copy, since
    // the game prints the copies as pages of one job.
    std::optional<int> printerCopies() override;

private:
    QWidget* parentWindow() const;
    QString titleOr(const std::string& title) const;
    std::optional<std::string> fileDialog(const std::string& filter, bool save);

    PrinterSource m_printer;
    QString m_appTitle;
};

// "Text (*.ksg)|*.ksg|All (*.*)|*.*" in Qt's form: "Text (*.ksg);;All (*.*)".
QString toQtFileFilter(std::string_view filter);

}  // namespace keno::qtui
