#pragma once

#include <string>

namespace suporte {

// What the support connection sees of the main window. Every text is Windows-1252 bytes; the
// window converts at its widgets.
class ConnectionView {
public:
    virtual ~ConnectionView() = default;

    // The three input fields, as they stand (untrimmed).
    virtual std::string CompanyText() const = 0;
    virtual std::string RequesterText() const = 0;
    virtual std::string ProblemText() const = 0;

    // The status line.
    virtual void SetStatusText(const std::string& text) = 0;

    // The two looks of the window: "Conectar" in green while no connection is open, "Desconectar"
    // in red while one is. The window applies every piece of a look (tray-menu item, caption and
    // its outline colours, the button's picture) in one go.
    virtual void ShowIdleLook() = 0;
    virtual void ShowConnectedLook() = 0;

    // The session indicator: while the technician's viewer is connected to the server, a small
    // window on top of everything says so and offers "Encerrar" (the same click as "Desconectar"),
    // and the tray icon's tip says the same.
    virtual void ShowSessionIndicator() = 0;
    virtual void HideSessionIndicator() = 0;

    // A plain message box captioned with the application title.
    virtual void ShowMessage(const std::string& text) = 0;
    // A Yes/No question with its own caption; true for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    // Ends the application once the current handler has returned.
    virtual void Terminate() = 0;
};

} // namespace suporte
