/*
 * Builds each dialog on the heap under the active window and shows it modally with exec(). An
 * answer is read only while the dialog still exists. ModalGuard deletes the dialog on return
 * unless its parent destroyed it first, in which case its QPointer has turned null. toQtFileFilter
 * turns the game's pipe-separated filter into Qt's name filters for the file dialogs. The printer
 * dialog works on the printer that the PrinterSource returns.
 */
#include "qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QStringList>

namespace keno::qtui {

namespace {

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A dialog lives on the heap with the window it belongs to as its parent, and
// that window may be closed and destroyed while the dialog is up (a window's
// timer unloading it); the parent then destroys the dialog too, which a
// dialog on the stack would not survive. QDialog::exec() returns Rejected
// when that happens; this deletes the dialog otherwise.
class ModalGuard {
public:
    explicit ModalGuard(QWidget* dialog) : m_dialog(dialog) {}
    // QPointer turns null once the parent has destroyed the dialog, and deleting null does
    // nothing, so the dialog is never deleted twice.
    ~ModalGuard() { delete m_dialog.data(); }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

private:
    QPointer<QWidget> m_dialog;
};

QMessageBox::Icon qtIcon(keno::MsgIcon icon) {
    switch (icon) {
    case keno::MsgIcon::None: return QMessageBox::NoIcon;
    case keno::MsgIcon::Information: return QMessageBox::Information;
    case keno::MsgIcon::Exclamation: return QMessageBox::Warning;
    case keno::MsgIcon::Question: return QMessageBox::Question;
    case keno::MsgIcon::Critical: return QMessageBox::Critical;
    }
    // Reached only for a value outside the listed enumerators.
    return QMessageBox::NoIcon;
}

}  // namespace

// Takes the parts two at a time as description and patterns. For example, "Games|*.ksg;*.bak"
// becomes "Games (*.ksg *.bak)", and a trailing description with no patterns is kept alone. An
// empty filter yields an empty string.
QString toQtFileFilter(std::string_view filter) {
    const QStringList parts = fromUtf8(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (patterns.isEmpty()) {
            if (!description.isEmpty()) filters << description;
            continue;
        }
        // Qt reads the patterns from the parentheses of the description; the
        // other form lists them separately, separated by ';'.
        const QString qtPatterns = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // "Text (*.ksg)|*.ksg" already holds "(*.ksg)", so its description is kept unchanged
        // rather than getting the patterns twice.
        if (description.contains(QLatin1Char('(') + qtPatterns + QLatin1Char(')')))
            filters << description;
        else if (description.isEmpty())
            filters << qtPatterns;
        else
            filters << description + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QtDialogs::QtDialogs(PrinterSource printer, QString appTitle)
    : m_printer(std::move(printer)), m_appTitle(std::move(appTitle)) {}

// The window with focus; when none has it, the dialog has no parent and ModalGuard alone deletes
// it.
QWidget* QtDialogs::parentWindow() const { return QApplication::activeWindow(); }

QString QtDialogs::titleOr(const std::string& title) const {
    return title.empty() ? m_appTitle : QString::fromStdString(title);
}

keno::MsgResult QtDialogs::message(const keno::MessageSpec& request) {
    const bool yesNo = request.buttons == keno::MsgButtons::YesNo;
    // Made with empty text; the text is set only after the format is made plain.
    const QPointer<QMessageBox> box =
        new QMessageBox(qtIcon(request.icon), titleOr(request.title), QString(),
                        yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parentWindow());
    ModalGuard cleanup(box);
    // Texts can carry the player's name: never let them be read as markup.
    box->setTextFormat(Qt::PlainText);
    // Lines end in CR LF or a lone CR in the game's texts; Qt breaks at LF.
    QString text = QString::fromStdString(request.text);
    // CR LF is replaced first, so each pair becomes one LF, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setText(text);
    box->setWindowModality(Qt::ApplicationModal);
    if (request.systemModal) box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (yesNo) {
        // Enter answers Yes.
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setEscapeButton(QMessageBox::Ok);
    }
    const int answer = box->exec();
    // An OK box answers Ok whatever exec returned, even if its parent destroyed it.
    if (!yesNo) return keno::MsgResult::Ok;
    // A box destroyed with its parent returns Rejected, which is never Yes, so it answers No.
    return answer == QMessageBox::Yes ? keno::MsgResult::Yes : keno::MsgResult::No;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title) {
    const QPointer<QInputDialog> dialog = new QInputDialog(parentWindow());
    ModalGuard cleanup(dialog);
    dialog->setWindowTitle(titleOr(title));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setLabelText(QString::fromStdString(prompt));
    // The prompt is made plain text on the dialog's first QLabel child; if none is found, the
    // label keeps Qt's default format.
    if (auto* label = dialog->findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog->setTextValue(QString());
    dialog->setWindowModality(Qt::ApplicationModal);
    // When the dialog was destroyed with its window, exec already returned Rejected, so textValue
    // is never read from it.
    if (dialog->exec() != QDialog::Accepted || dialog.isNull()) return std::nullopt;
    return dialog->textValue().toStdString();
}

std::optional<std::string> QtDialogs::fileDialog(const std::string& filter, bool save) {
    const QPointer<QFileDialog> dialog = new QFileDialog(parentWindow());
    ModalGuard cleanup(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening accepts only an existing file.
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    const QString filters = toQtFileFilter(filter);
    // Qt's joined filter string is split back into one entry per filter.
    if (!filters.isEmpty()) dialog->setNameFilters(filters.split(QStringLiteral(";;")));
    if (dialog->exec() != QDialog::Accepted || dialog.isNull() || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    const QString file = dialog->selectedFiles().constFirst();
    // An empty path is treated like a cancel.
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

std::optional<std::string> QtDialogs::openFile(const std::string& filter) { return fileDialog(filter, false); }

std::optional<std::string> QtDialogs::saveFile(const std::string& filter) { return fileDialog(filter, true); }

std::optional<int> QtDialogs::printerCopies() {
    QPrinter& printer = m_printer();
    // The dialog edits this printer directly, so the chosen copies are read from the printer after
    // exec.
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parentWindow());
    ModalGuard cleanup(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (dialog->exec() != QDialog::Accepted || dialog.isNull()) return std::nullopt;
    // Read before the count is set back to one below.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    return copies;
}

}  // namespace keno::qtui
