// The handler of the ticket service's answers: whatever the body, it never fails, and the steps it
// asks for keep the shape the controller relies on.
#include "FuzzInput.h"
#include "connection/ConnectionTexts.h"
#include "connection/TicketAnswer.h"
#include "connection/Trim.h"

#include <algorithm>

using namespace suporte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using A = AnswerStep::Action;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::vector<AnswerStep> steps = ReadTicketAnswer(body);

    const auto count = [&](A action) {
        return std::count_if(steps.begin(), steps.end(), [&](const AnswerStep& s) { return s.action == action; });
    };
    const auto indexOf = [&](A action) {
        return std::find_if(steps.begin(), steps.end(), [&](const AnswerStep& s) { return s.action == action; }) -
               steps.begin();
    };
    const bool isId = body.starts_with("ID");
    const bool isError = body.starts_with("ERRO");

    // A new ticket: its whole answer is stored first, then its status page is followed.
    FUZZ_CHECK(count(A::StoreTicketId) == (isId ? 1 : 0));
    FUZZ_CHECK(count(A::RequestStatus) == (isId ? 1 : 0));
    if (isId) {
        FUZZ_CHECK((steps[0] == AnswerStep{A::StoreTicketId, std::string(body)}));
        FUZZ_CHECK(indexOf(A::RequestStatus) > 0);
    }
    // A failure shows the error and closes the ticket.
    FUZZ_CHECK(count(A::RequestClose) == (isError ? 1 : 0));
    if (isError) {
        const auto close = indexOf(A::RequestClose);
        FUZZ_CHECK(close > 0 && (steps[close - 1] == AnswerStep{A::SetStatus, texts::kConnectError}));
    }
    // Only an answer beginning with "1" reaches the VNC server, with the bytes after the code.
    const bool isViewer = !body.empty() && body.front() == '1' && !Trim(body).empty();
    FUZZ_CHECK(count(A::ConnectViewer) == (isViewer ? 1 : 0));
    if (isViewer) {
        const auto& address = steps[indexOf(A::ConnectViewer)].text;
        FUZZ_CHECK(body.substr(1).starts_with(address));
    }
    const bool isEnd = !body.empty() && body.front() == '2';
    FUZZ_CHECK(count(A::ToggleConnection) == (isEnd ? 1 : 0));
    // The page is left only after a viewer or an end, and nothing asks the service or the VNC
    // server for more after that: a status text is all that may follow.
    FUZZ_CHECK(count(A::NavigateBlank) == (isViewer || isEnd ? 1 : 0));
    for (auto i = indexOf(A::NavigateBlank) + 1; i < static_cast<std::ptrdiff_t>(steps.size()); ++i)
        FUZZ_CHECK(steps[i].action == A::SetStatus);
    if (isViewer)
        FUZZ_CHECK(steps.back().action == A::NavigateBlank);
    // A blank answer asks for nothing.
    if (Trim(body).empty())
        FUZZ_CHECK(steps.empty());
    for (const auto& step : steps)
        FUZZ_CHECK(step.text.size() <= body.size() || step.text == texts::kConnectError ||
                   step.text == texts::kWaitingForAnswer);
    return 0;
}
