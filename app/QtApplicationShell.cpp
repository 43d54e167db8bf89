#include "QtApplicationShell.h"

#include "WidgetText.h"

#include <QApplication>
#include <QMessageBox>

namespace suporte {

namespace {

int Ask(QWidget* parent, const std::string& caption, const std::string& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, QStringFromWindows1252(caption), MessageText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void QtApplicationShell::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringFromWindows1252(title_), MessageText(text), QMessageBox::Ok, window_);
    box.exec();
}

bool QtApplicationShell::AskYesNo(const std::string& caption, const std::string& text) {
    return Ask(window_, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtApplicationShell::AskOkCancel(const std::string& caption, const std::string& text) {
    return Ask(window_, caption, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void QtApplicationShell::Terminate() {
    // Not quit(): that first asks every window to close, and the main window refuses to close
    // until the connection has ended, which is what happens here.
    QCoreApplication::exit(0);
}

} // namespace suporte
