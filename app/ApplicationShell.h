#pragma once

#include <string>

namespace suporte {

// What the window asks of the application around it: message boxes and the end of the program.
// Texts are Windows-1252 bytes; "\r" breaks a line. A plain message box carries the program's
// title as its caption.
class ApplicationShell {
public:
    virtual ~ApplicationShell() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    virtual bool AskOkCancel(const std::string& caption, const std::string& text) = 0;
    // The message loop ends once the running handler has returned.
    virtual void Terminate() = 0;
};

} // namespace suporte
