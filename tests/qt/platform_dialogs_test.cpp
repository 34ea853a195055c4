// The modal dialogs, answered from inside their own event loops.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "qt/platform/qt_dialogs.h"

namespace {

using keno::MessageSpec;
using keno::MsgButtons;
using keno::MsgIcon;
using keno::MsgResult;
using keno::qtui::QtDialogs;
using keno::qtui::toQtFileFilter;

// Fixture for the modal dialog tests. Each test arms a watcher with onNextModal before calling
// into QtDialogs, because the call blocks in the dialog's own event loop until the watcher answers
// it.
class Dialogs : public ::testing::Test {
protected:
    // The dialogs belong to the active window; make it one that outlives the
    // test, not whatever an earlier test left active and may yet destroy.
    Dialogs() {
        host.show();
        QApplication::setActiveWindow(&host);
    }

    // Runs `act` on the next shown modal widget of type T, from inside its
    // event loop. A dialog that never comes fails the test instead of hanging
    // it, and a watcher left over from a failed step dies with the test.
    template <typename T>
    void onNextModal(std::function<void(T*)> act) {
        // The timer is a child of host, so a watcher that never fires is destroyed with the
        // fixture. Polling every 5 ms finds the dialog once its loop is running.
        auto* timer = new QTimer(&host);
        QElapsedTimer since;
        since.start();
        // Using the timer as the connection's context ends the connection when the timer is
        // deleted. The copied QElapsedTimer keeps the start time, so the 5000 ms limit counts from
        // arming, not from each tick.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, since, act] {
            QWidget* modal = QApplication::activeModalWidget();
            T* wanted = qobject_cast<T*>(modal);
            // Only a visible modal of the wanted type counts. Any other active modal, such as a
            // different dialog, is ignored until the time runs out.
            if (wanted != nullptr && wanted->isVisible()) {
                timer->stop();
                // deleteLater, not delete, because this runs inside the timer's own timeout
                // signal.
                timer->deleteLater();
                // The timer is stopped before act runs. act may open a nested modal loop, for
                // example a replace question raised inside a file dialog's accept, and a live
                // timer would fire again during it.
                act(wanted);
            } else if (since.elapsed() > 5000) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the expected dialog did not appear";
                // Closing whatever modal is up lets the blocked call under test return, so the
                // test fails instead of hanging.
                if (modal != nullptr) modal->close();
            }
        });
        timer->start(5);
    }

    // Declared before dialogs, so host and qprinter are built first and destroyed last. dialogs
    // reaches the printer only through the lambda, and the string is the title used when a message
    // has none.
    QWidget host;
    QPrinter qprinter;
    QtDialogs dialogs{[this]() -> QPrinter& { return qprinter; }, QStringLiteral("Corvana Video Keno")};
};

TEST(FileFilter, TakesThePipeSeparatedFormToQts) {
    struct Case {
        const char* given;
        const char* qt;
    };
    // The text before a pipe is the description and the text after it is the pattern. A
    // description without parentheses gets its patterns appended, with semicolons turned into
    // spaces. Further pairs are joined by ";;", and an empty description leaves only the pattern.
    const Case cases[] = {
        {"Text (*.ksg)|*.ksg", "Text (*.ksg)"},
        {"Keno Games|*.ksg", "Keno Games (*.ksg)"},
        {"Text (*.ksg)|*.ksg|All Files (*.*)|*.*", "Text (*.ksg);;All Files (*.*)"},
        {"Games|*.ksg;*.txt", "Games (*.ksg *.txt)"},
        {"|*.ksg", "*.ksg"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(toQtFileFilter(c.given).toStdString(), c.qt) << c.given;
}

TEST_F(Dialogs, AMessageBoxShowsItsTextPlainlyAndGivesTheButtonPressed) {
    struct Case {
        MessageSpec box;
        QMessageBox::StandardButton press;  // NoButton: Escape
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        MsgResult result;
    };
    // Escape answers Ok on an Ok-only box and No on a Yes/No box. The last MessageSpec field maps
    // to the stay-on-top flag. The markup in "<b>Ann</b> & co" must come back unchanged as plain
    // text.
    const Case cases[] = {
        {{"Please Choose From 2-10 Spots", "Spots", MsgButtons::Ok, MsgIcon::None, false},
         QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoIcon, MsgResult::Ok},
        {{"<b>Ann</b> & co", "Name", MsgButtons::Ok, MsgIcon::Exclamation, false},
         QMessageBox::NoButton, QMessageBox::Ok, QMessageBox::Warning, MsgResult::Ok},
        {{"Are You Sure You Want To Quit?", "Corvana Video Keno!", MsgButtons::YesNo, MsgIcon::Question, false},
         QMessageBox::Yes, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, MsgResult::Yes},
        {{"Quit?", "Q", MsgButtons::YesNo, MsgIcon::Critical, false},
         QMessageBox::No, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, MsgResult::No},
        {{"Quit?", "Q", MsgButtons::YesNo, MsgIcon::Information, true},
         QMessageBox::NoButton, QMessageBox::Yes | QMessageBox::No, QMessageBox::Information, MsgResult::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.text);
        bool seen = false;
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle().toStdString(), c.box.title);
            EXPECT_EQ(box->text().toStdString(), c.box.text);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.box.systemModal);
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.press)->click();
        });
        EXPECT_EQ(dialogs.message(c.box), c.result);
        EXPECT_TRUE(seen);
    }
}

TEST_F(Dialogs, AMessageWithoutATitleShowsTheApplicationsTitle) {
    QString title;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    // The empty title here makes message fall back to the name passed to QtDialogs.
    dialogs.message({" display keno board to print", "", MsgButtons::Ok, MsgIcon::None, false});
    EXPECT_EQ(title, QStringLiteral("Corvana Video Keno"));
}

TEST_F(Dialogs, TheInputBoxGivesTheTextTypedOrNothingWhenCancelled) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        onNextModal<QInputDialog>([accept](QInputDialog* box) {
            EXPECT_EQ(box->labelText(), QStringLiteral("Please enter Your Name."));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Corvana Video Keno"));
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), QString());  // empty default
            // Angle brackets are typed so the test shows the input text is returned verbatim. In
            // the cancelled pass the typed text must not leak into the result.
            QTest::keyClicks(edit, QStringLiteral("Ann <Lee>"));
            accept ? box->accept() : box->reject();
        });
        const auto name = dialogs.inputBox("Please enter Your Name.", "");
        if (accept)
            EXPECT_EQ(name, std::optional<std::string>("Ann <Lee>"));
        else
            EXPECT_EQ(name, std::nullopt);
    }
}

// A window's timer can unload it while a dialog over it is up: the dialog
// goes with it, and the call answers as if it had been cancelled.
TEST_F(Dialogs, ADialogWhoseWindowIsDestroyedAnswersAsCancelled) {
    struct Case {
        const char* what;
        std::function<bool(QtDialogs&)> ask;  // true when answered as cancelled
    };
    const Case cases[] = {
        {"message",
         [](QtDialogs& d) {
             // For a Yes/No message, a dialog destroyed with its window counts as No.
             return d.message({"Quit?", "Q", MsgButtons::YesNo, MsgIcon::None, false}) == MsgResult::No;
         }},
        {"input box", [](QtDialogs& d) { return !d.inputBox("Name?", "").has_value(); }},
        {"open file", [](QtDialogs& d) { return !d.openFile("Text (*.ksg)|*.ksg").has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is on the heap because the watcher deletes it while the dialog is up, which
        // also takes the dialog down.
        auto* window = new QWidget;
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_EQ(QApplication::activeWindow(), window);
        bool parented = false;
        // Matching on QDialog catches the message box, the input dialog and the file dialog alike.
        // The parent is checked before the window is deleted.
        onNextModal<QDialog>([&](QDialog* dialog) {
            parented = dialog->parentWidget() == window;
            delete window;
        });
        EXPECT_TRUE(c.ask(dialogs));
        EXPECT_TRUE(parented);
    }
}

// dir is declared before existing so the path is formed inside a directory that already exists.
// The constructor creates the empty file game.ksg so that saving over it raises the replace
// question.
class FileDialogs : public Dialogs {
protected:
    FileDialogs() {
        QFile f(existing);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
    QString existing = dir.filePath(QStringLiteral("game.ksg"));
};

TEST_F(FileDialogs, OpenOffersTheFilterAndGivesTheChosenFile) {
    onNextModal<QFileDialog>([this](QFileDialog* d) {
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Text (*.ksg)")});
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        d->selectFile(existing);
        // accept is reached through QDialog's public virtual, which dispatches to QFileDialog's
        // own override and so runs its checks on the chosen file.
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs.openFile("Text (*.ksg)|*.ksg"), existing.toStdString());

    onNextModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.openFile("Text (*.ksg)|*.ksg"), std::nullopt);
}

TEST_F(FileDialogs, SaveAsksBeforeReplacingAFile) {
    // Declining the replacement keeps the dialog open; cancelling it then gives nothing.
    bool asked = false;
    onNextModal<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        // The question's watcher is armed before accept, because accept shows the question in its
        // own loop and returns only once it is answered.
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        });
        d->selectFile(existing);
        static_cast<QDialog*>(d)->accept();
        // After No, the file dialog is still open, and rejecting it makes saveFile give nothing.
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    EXPECT_EQ(dialogs.saveFile("Text (*.ksg)|*.ksg"), std::nullopt);
    EXPECT_TRUE(asked);

    onNextModal<QFileDialog>([&](QFileDialog* d) {
        // Answering Yes lets accept finish, so saveFile returns the existing file's path.
        onNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        d->selectFile(existing);
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs.saveFile("Text (*.ksg)|*.ksg"), existing.toStdString());

    // A new file needs no question.
    const QString fresh = dir.filePath(QStringLiteral("new.ksg"));
    onNextModal<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(fresh);
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs.saveFile("Text (*.ksg)|*.ksg"), fresh.toStdString());
}

TEST_F(Dialogs, ThePrinterDialogGivesTheCopiesAndLeavesThePrinterAtOne) {
    onNextModal<QPrintDialog>([](QPrintDialog* d) {
        // The spin box is found by its object name inside Qt's print dialog. A missing one stops
        // this step with an assertion.
        auto* copies = d->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        copies->setValue(3);
        d->accept();
    });
    EXPECT_EQ(dialogs.printerCopies(), std::optional<int>(3));
    // The chosen count is returned to the caller, and the printer itself stays at one copy.
    EXPECT_EQ(qprinter.copyCount(), 1);

    onNextModal<QPrintDialog>([](QPrintDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.printerCopies(), std::nullopt);
}

}  // namespace
