#include "TicketRequest.h"

#include "FormEncoding.h"

namespace suporte {

const std::string kTicketHeaderText = "Content-type: application/x-www-form-urlencoded\n\r";

std::string EncodeTicketIdForUrl(std::string_view ticketId) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(ticketId.size());
    for (const char ch : ticketId) {
        const auto c = static_cast<unsigned char>(ch);
        // A blank, a control byte or a byte from 128 would make the request line malformed; a "#"
        // would start a fragment and cut off the rest, "&Acao=1" of a close request among it.
        if (c <= 32 || c >= 127 || c == '#') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string TicketUrl(std::string_view serviceBase, TicketKind kind, std::string_view ticketId) {
    std::string url(serviceBase);
    switch (kind) {
    case TicketKind::NewTicket:
        url += "chamado.aspx";
        break;
    case TicketKind::Status:
        url += "lista.aspx?";
        url += EncodeTicketIdForUrl(ticketId);
        break;
    case TicketKind::Close:
        url += "lista.aspx?";
        url += EncodeTicketIdForUrl(ticketId);
        url += "&Acao=1";
        break;
    }
    return url;
}

std::string NewTicketBody(const TicketForm& form) {
    return "Radio=" + FormEncode(form.company) + "&Solicitante=" + FormEncode(form.requester) +
           "&Descricao=" + FormEncode(form.description) + "&Maquina=" + FormEncode(form.machine);
}

} // namespace suporte
