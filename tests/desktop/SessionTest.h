#pragma once

// Desktop tests with the reference help desk on the port this build's client talks to.
#include "DesktopTest.h"
#include "support/HelpDeskProcess.h"

#include <QString>
#include <chrono>
#include <string>

namespace suporte {

class SessionTest : public DesktopTest {
protected:
    void SetUp() override;

    // Fills the form as a user does: a click into the first field, then Enter between fields.
    void FillForm(const QString& company = QString::fromUtf8("Rádio X"), const QString& requester = "Ana",
                  const QString& problem = "PC lento");

    // The state of ticket id at the desk ("waiting", "taken", "closed", ...), empty if unknown.
    std::string TicketState(int id);
    bool WaitForTicketState(int id, const std::string& state, std::chrono::milliseconds limit);
    // Every ticket the desk knows is closed (none at all counts too).
    bool AllTicketsClosed();
    int TicketCount() { return static_cast<int>(desk.Tickets().size()); }

    HelpDeskProcess desk{18080, 1};
};

} // namespace suporte
