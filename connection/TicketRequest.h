#pragma once

#include <string>
#include <string_view>

namespace suporte {

// The three requests the client makes of the ticket service.
enum class TicketKind {
    NewTicket = 0, // post the form to chamado.aspx
    Status = 1,    // lista.aspx? + ticket id
    Close = 2,     // lista.aspx? + ticket id + &Acao=1
};

// Header text sent with every request, as the service has always received it.
extern const std::string kTicketHeaderText;

// The ticket id as the service gave it, ready to stand in a query, except the bytes that would
// end the query or break the request line ("#", blanks, control bytes, bytes from 128), which are
// percent-encoded. "=", "&" and everything else stay.
std::string EncodeTicketIdForUrl(std::string_view ticketId);

// The full URL of a request: serviceBase ends with "/suporte/".
std::string TicketUrl(std::string_view serviceBase, TicketKind kind, std::string_view ticketId);

struct TicketForm {
    std::string company;     // EdEmpresa, travels as Radio
    std::string requester;   // EdSolicitante
    std::string description; // MOcorrencia, line breaks included
    std::string machine;     // the machine's name
};

// "Radio=...&Solicitante=...&Descricao=...&Maquina=...", each value form-encoded, untrimmed.
std::string NewTicketBody(const TicketForm& form);

} // namespace suporte
