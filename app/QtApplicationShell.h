#pragma once

#include "ApplicationShell.h"

class QWidget;

namespace suporte {

// Message boxes and the end of the program, over QMessageBox and QCoreApplication.
class QtApplicationShell final : public ApplicationShell {
public:
    explicit QtApplicationShell(std::string title) : title_(std::move(title)) {}
    void SetParentWindow(QWidget* window) { window_ = window; }

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    bool AskOkCancel(const std::string& caption, const std::string& text) override;
    void Terminate() override;

private:
    std::string title_;
    QWidget* window_ = nullptr;
};

} // namespace suporte
