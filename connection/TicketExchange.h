#pragma once

#include "TicketRequest.h"

#include <string>
#include <string_view>

namespace suporte {

// One request of the ticket service, ready for the hidden browser.
struct ServiceRequest {
    std::string url;
    std::string postData; // empty: fetched, not posted
    std::string headerText;
};

// The client's side of the ticket service's protocol: what each request carries. What the answers
// mean is ReadTicketAnswer's (TicketAnswer.h); when to ask is the controller's.
class TicketExchange {
public:
    explicit TicketExchange(std::string serviceBase) : serviceBase_(std::move(serviceBase)) {}

    ServiceRequest NewTicket(const TicketForm& form) const;
    ServiceRequest Status(std::string_view ticketId) const;
    ServiceRequest Close(std::string_view ticketId) const;

private:
    std::string serviceBase_;
};

} // namespace suporte
