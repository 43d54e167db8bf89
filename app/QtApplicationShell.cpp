#include "QtApplicationShell.h"

#include "WidgetText.h"

#include <QApplication>
#include <QMessageBox>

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
    QCoreApplication::quit();
}
