// The yardsticks for the game's start: a bare Qt dialog of the terms
// dialog's size (432 by 263), shown as soon as the application exists; with
// "--controls", the same dialog with controls like the terms dialog's (a
// bold label of fifteen lines sized to its text, a bold italic check box and
// two buttons), which need their fonts loaded before the window is shown.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <cstring>

namespace {

void addControls(QDialog& dialog) {
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPixelSize(11);
    bold.setBold(true);
    QStringList lines;
    for (int i = 1; i <= 15; ++i) lines << (i % 4 == 0 ? QString() : QStringLiteral("A line of text as long as a sentence %1").arg(i));
    auto* label = new QLabel(lines.join(QLatin1Char('\n')), &dialog);
    label->setFont(bold);
    label->setAlignment(Qt::AlignHCenter);
    label->move(176, 16);
    label->adjustSize();
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    auto* box = new QCheckBox(QStringLiteral("A check box"), &dialog);
    box->setFont(boldItalic);
    box->setGeometry(128, 216, 233, 29);
    (new QPushButton(QStringLiteral("First"), &dialog))->setGeometry(344, 8, 81, 25);
    (new QPushButton(QStringLiteral("Second"), &dialog))->setGeometry(344, 40, 81, 25);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare Dialog"));
    dialog.setFixedSize(432, 263);
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0) addControls(dialog);
    dialog.show();
    return QApplication::exec();
}
