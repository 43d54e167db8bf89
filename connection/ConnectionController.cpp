#include "ConnectionController.h"

#include "ConnectionTexts.h"
#include "ConnectionView.h"
#include "InternetProbe.h"
#include "TicketExchange.h"
#include "Timer.h"
#include "Trim.h"
#include "VncServerControl.h"

#include <exception>

ConnectionController::ConnectionController(ConnectionView& view, VncServerControl& vnc, InternetProbe& probe,
                                           TicketExchange& tickets, Timer& fallbackTimer,
                                           std::string fallbackViewerAddress)
    : view_(view), vnc_(vnc), probe_(probe), tickets_(tickets), fallbackTimer_(fallbackTimer),
      fallbackViewerAddress_(std::move(fallbackViewerAddress)) {}

void ConnectionController::Click() {
    if (view_.ConnectCaption() == kIdleCaption)
        ConnectPath();
    else
        DisconnectPath();
}

void ConnectionController::ConnectPath() {
    if (Trim(view_.CompanyText()).empty() || Trim(view_.RequesterText()).empty() || Trim(view_.ProblemText()).empty()) {
        view_.ShowMessage(texts::kFillAllFields);
        return;
    }
    // An open probe link marks a connection already under way.
    if (probe_.Connected())
        return;
    if (!probe_.Connect()) {
        view_.ShowMessage(texts::kNoInternet);
        return;
    }
    try {
        if (!vnc_.IsVncRunning()) {
            if (vnc_.ServerPresent()) {
                vnc_.StartServer();
            } else {
                if (vnc_.InstallerPresent()) {
                    if (view_.AskYesNo(texts::kReinstallCaption, texts::kReinstallQuestion))
                        vnc_.ReinstallServer();
                    view_.ShowMessage(texts::kSystemWillEnd);
                } else {
                    view_.ShowMessage(texts::kIncompleteInstallation);
                }
                view_.Terminate();
                return;
            }
        }
        ApplyConnectedAppearance();
        tickets_.NavigateTicket(TicketKind::NewTicket);
    } catch (const std::exception&) {
        view_.ShowMessage(texts::kCannotConnect);
    }
}

void ConnectionController::DisconnectPath() {
    try {
        if (vnc_.IsVncRunning() && vnc_.ServerPresent())
            vnc_.StopServer();
        ApplyIdleAppearance();
        tickets_.NavigateTicket(TicketKind::Close);
        if (probe_.Connected())
            probe_.Disconnect();
        view_.SetStatusText(texts::kDisconnected);
    } catch (const std::exception&) {
        view_.ShowMessage(texts::kCannotStopServer);
    }
}

void ConnectionController::WatchdogTick() {
    if (!vnc_.IsVncRunning() && view_.ConnectCaption() == kConnectedCaption)
        ApplyIdleAppearance();
}

void ConnectionController::FallbackTick() {
    if (view_.StatusText() == texts::kConnecting)
        vnc_.ConnectViewer(fallbackViewerAddress_);
    fallbackTimer_.SetEnabled(false);
}

void ConnectionController::ApplyIdleAppearance() {
    view_.SetConnectMenuImage(0);
    view_.SetConnectMenuCaption(kIdleCaption);
    view_.SetConnectCaption(kIdleCaption);
    view_.SetConnectBorderColor(clGreen);
    view_.SetConnectOnMouseBorderColor(clLime);
    view_.RepaintConnectLabel();
    view_.SetConnectButtonPicture(ButtonPicture::UpGreen);
}

void ConnectionController::ApplyConnectedAppearance() {
    view_.SetConnectMenuImage(1);
    view_.SetConnectMenuCaption(kConnectedCaption);
    view_.SetConnectCaption(kConnectedCaption);
    view_.SetConnectBorderColor(clMaroon);
    view_.SetConnectOnMouseBorderColor(clRed);
    view_.RepaintConnectLabel();
    view_.SetConnectButtonPicture(ButtonPicture::DownRed);
}
