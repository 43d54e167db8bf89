#include "TicketExchange.h"

#include "Browser.h"
#include "ConnectionTexts.h"
#include "ConnectionView.h"
#include "MachineIdentity.h"
#include "TicketAnswer.h"
#include "Timer.h"
#include "VncServerControl.h"

TicketExchange::TicketExchange(std::string serviceBase, Browser& browser, ConnectionView& view, Timer& fallbackTimer,
                               MachineIdentity& identity, VncServerControl& vnc)
    : serviceBase_(std::move(serviceBase)), browser_(browser), view_(view), fallbackTimer_(fallbackTimer),
      identity_(identity), vnc_(vnc) {}

void TicketExchange::NavigateTicket(TicketKind kind) {
    std::string body;
    if (kind == TicketKind::NewTicket) {
        // Both before the request starts: the fallback compares the status line with this text.
        view_.SetStatusText(texts::kConnecting);
        fallbackTimer_.SetEnabled(true);
        body = NewTicketBody(
            {view_.CompanyText(), view_.RequesterText(), view_.ProblemText(), identity_.GetMachineName()});
    }
    browser_.Navigate(TicketUrl(serviceBase_, kind, ticketId_), body, kTicketHeaderText);
}

void TicketExchange::DocumentComplete(const std::string& bodyText) {
    using A = AnswerStep::Action;
    for (const AnswerStep& step : ReadTicketAnswer(bodyText)) {
        switch (step.action) {
        case A::StoreTicketId:
            ticketId_ = step.text;
            break;
        case A::SetStatus:
            view_.SetStatusText(step.text);
            break;
        case A::RequestStatus:
            NavigateTicket(TicketKind::Status);
            break;
        case A::RequestClose:
            NavigateTicket(TicketKind::Close);
            break;
        case A::ConnectViewer:
            vnc_.ConnectViewer(step.text);
            break;
        case A::ToggleConnection:
            if (toggle_)
                toggle_();
            break;
        case A::NavigateBlank:
            browser_.Navigate("about:blank", {}, {});
            break;
        }
    }
}
