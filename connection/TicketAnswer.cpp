#include "TicketAnswer.h"

#include "ConnectionTexts.h"
#include "Trim.h"

namespace suporte {

std::vector<AnswerStep> ReadTicketAnswer(std::string_view s) {
    using A = AnswerStep::Action;
    std::vector<AnswerStep> steps;
    const bool isId = s.substr(0, 2) == "ID";
    const bool isError = s.substr(0, 4) == "ERRO";

    if (isId) {
        steps.push_back({A::StoreTicketId, std::string(s)});
        steps.push_back({A::SetStatus, texts::kWaitingForAnswer});
        steps.push_back({A::RequestStatus, {}});
    }
    if (isError) {
        steps.push_back({A::SetStatus, texts::kConnectError});
        steps.push_back({A::RequestClose, {}});
    }
    const size_t trimmedLength = Trim(s).size();
    if (trimmedLength == 0)
        return steps;

    // The bytes after the code, at most as many as the trimmed answer holds: trailing line
    // breaks of the page are mostly left out this way.
    const std::string rest(s.substr(1, trimmedLength));
    if (s.front() == '1') {
        steps.push_back({A::ConnectViewer, rest});
        steps.push_back({A::NavigateBlank, {}});
        return steps;
    }
    if (s.front() == '2') {
        steps.push_back({A::ToggleConnection, {}});
        steps.push_back({A::NavigateBlank, {}});
    }
    if (!isId && !isError)
        steps.push_back({A::SetStatus, rest});
    return steps;
}

} // namespace suporte
