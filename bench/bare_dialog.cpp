// The yardstick for the game's start: a bare Qt dialog of the terms
// dialog's size (432 by 263), shown as soon as the application exists.

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare Dialog"));
    dialog.setFixedSize(432, 263);
    dialog.show();
    return QApplication::exec();
}
