#include "SessionTest.h"

#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>

namespace suporte {

void SessionTest::SetUp() {
    DesktopTest::SetUp();
    if (IsSkipped())
        return;
    ASSERT_TRUE(desk.Running()) << "the help desk did not start on 127.0.0.1:18080";
}

void SessionTest::FillForm(const QString& company, const QString& requester, const QString& problem) {
    ASSERT_TRUE(window.TypeInto("EdEmpresa", company));
    ASSERT_TRUE(input.Keys({"Return"}));
    ASSERT_TRUE(input.Type(requester));
    ASSERT_TRUE(input.Keys({"Return"}));
    ASSERT_TRUE(input.Type(problem));
}

std::string SessionTest::TicketState(int id) {
    for (const QJsonValue& ticket : desk.Tickets())
        if (ticket.toObject().value("id").toInt() == id)
            return ticket.toObject().value("state").toString().toStdString();
    return {};
}

bool SessionTest::WaitForTicketState(int id, const std::string& state, std::chrono::milliseconds limit) {
    return WaitUntil([&] { return TicketState(id) == state; }, limit);
}

bool SessionTest::AllTicketsClosed() {
    for (const QJsonValue& ticket : desk.Tickets())
        if (ticket.toObject().value("state").toString() != "closed")
            return false;
    return true;
}

} // namespace suporte
