#include "TicketExchange.h"

namespace suporte {

ServiceRequest TicketExchange::NewTicket(const TicketForm& form) const {
    return {TicketUrl(serviceBase_, TicketKind::NewTicket, {}), NewTicketBody(form), kTicketHeaderText};
}

ServiceRequest TicketExchange::Status(std::string_view ticketId) const {
    return {TicketUrl(serviceBase_, TicketKind::Status, ticketId), {}, kTicketHeaderText};
}

ServiceRequest TicketExchange::Close(std::string_view ticketId) const {
    return {TicketUrl(serviceBase_, TicketKind::Close, ticketId), {}, kTicketHeaderText};
}

} // namespace suporte
