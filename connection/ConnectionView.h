#pragma once

#include "TColor.h"

#include <string>

// Pictures that the connect button can show; the window holds them.
enum class ButtonPicture { UpGreen, DownGreen, DownRed };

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
    virtual std::string StatusText() const = 0;
    virtual void SetStatusText(const std::string& text) = 0;

    // The connect label's caption is the connection state: "Conectar" means idle.
    virtual std::string ConnectCaption() const = 0;

    // The pieces of the two appearances, applied in the order the controller calls them.
    virtual void SetConnectMenuImage(int imageIndex) = 0;
    virtual void SetConnectMenuCaption(const std::string& caption) = 0;
    virtual void SetConnectCaption(const std::string& caption) = 0;
    virtual void SetConnectBorderColor(TColor color) = 0;
    virtual void SetConnectOnMouseBorderColor(TColor color) = 0;
    virtual void RepaintConnectLabel() = 0;
    virtual void SetConnectButtonPicture(ButtonPicture picture) = 0;

    // A plain message box captioned with the application title.
    virtual void ShowMessage(const std::string& text) = 0;
    // A Yes/No question with its own caption; true for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    // Ends the application once the current handler has returned.
    virtual void Terminate() = 0;
};
