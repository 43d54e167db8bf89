#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace suporte {

// What one answer of the ticket service asks of the client, in the order it must be done.
struct AnswerStep {
    enum class Action {
        StoreTicketId,    // text: the whole answer
        SetStatus,        // text: the status line
        RequestStatus,    // follow the new ticket's status page
        RequestClose,     // tell the service the ticket is closed
        ConnectViewer,    // text: the technician's viewer address
        ToggleConnection, // run the click action of the connect control
        NavigateBlank,    // leave the service page, so no further answer arrives for it
    };
    Action action;
    std::string text;
    bool operator==(const AnswerStep&) const = default;
};

// Reads the body text of a completed document. The first byte is a code: "ID" a new ticket,
// "ERRO" a failure, "1" the viewer's address, "2" the end of the connection; anything else is a
// status text whose first byte is not shown. An empty or all-blank answer asks for nothing
// beyond what "ID" and "ERRO" do.
std::vector<AnswerStep> ReadTicketAnswer(std::string_view body);

} // namespace suporte
