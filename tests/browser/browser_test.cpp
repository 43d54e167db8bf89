// The hidden browser over real HTTP, against the reference help desk on 127.0.0.1.
#include "browser/DocumentText.h"
#include "browser/QtBrowser.h"
#include "support/SharedHelpDeskTest.h"
#include "support/WaitUntil.h"

#include <QTcpServer>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace suporte {

namespace {

using namespace std::chrono_literals;

// The header text ends in LF then CR; the first test checks that the request line and headers
// still reach the desk with only CR LF endings.
const std::string kHeaderText = "Content-type: application/x-www-form-urlencoded\n\r";

// Each test's browser appends every completed document and every load failure, in arrival order,
// for the test to inspect; desk_ and Url come from the shared help-desk fixture.
class Browser : public SharedHelpDeskTest {
protected:
    void SetUp() override {
        SharedHelpDeskTest::SetUp();
        browser_.SetDocumentCompleteHandler([this](const std::string& text) { documents_.push_back(text); });
        browser_.SetLoadFailedHandler([this](LoadFailure failure) { failures_.push_back(failure); });
    }

    // Counts documents since the last clear of documents_, so a caller that clears first waits
    // only for its own loads.
    bool WaitForDocuments(size_t n, std::chrono::milliseconds limit = 5s) {
        return WaitUntil([&] { return documents_.size() >= n; }, limit);
    }

    // The two-second load limit is what ends the "stall" case below well inside its six-second
    // wait.
    QtBrowser browser_{2000};
    std::vector<std::string> documents_;
    std::vector<LoadFailure> failures_;
};

TEST_F(Browser, PostsTheBodyExactlyWithAWellFormedHeader) {
    // The body holds percent-encoded bytes and plus signs, and the check below requires them to
    // arrive byte for byte, not re-encoded.
    const std::string body = "Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina=pc01.rede";
    browser_.Navigate(Url("chamado.aspx"), body, kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1));
    EXPECT_EQ(documents_[0], "ID=1");

    const QList<QByteArray> raw = desk_->RawRequests();
    ASSERT_EQ(raw.size(), 1);
    const QByteArray& request = raw[0];
    EXPECT_TRUE(request.startsWith("POST /suporte/chamado.aspx HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.endsWith("\r\n\r\n" + QByteArray::fromStdString(body))) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\nContent-type: application/x-www-form-urlencoded\r\n")) << request.toStdString();
    // Every header line ends in CR LF and holds no other line-ending byte.
    const QByteArray head = request.left(request.indexOf("\r\n\r\n"));
    // Splitting the head on LF leaves each line with its trailing CR, except the last one, because
    // the head stops before the final CR LF. A CR anywhere else in a line, for example one carried
    // over from the header text, fails the second check.
    for (const QByteArray& line : head.split('\n')) {
        EXPECT_TRUE(line.endsWith('\r') || line == head.split('\n').last()) << line.toStdString();
        EXPECT_FALSE(line.chopped(line.endsWith('\r') ? 1 : 0).contains('\r')) << line.toStdString();
    }
}

TEST_F(Browser, FollowsTheStatusPageThroughItsRefreshesUntilTheTicketIsTaken) {
    browser_.Navigate(Url("chamado.aspx"), "Radio=a&Solicitante=b&Descricao=c&Maquina=d", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1));
    // The first document, "ID=1", becomes the query, so the status page of ticket 1 is loaded, and
    // it reloads itself.
    browser_.Navigate(Url("lista.aspx?" + documents_[0]), "", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(3, 8s)); // the first load and at least one reload
    // A ticket not yet taken has a status beginning with "0", and the reload repeats the same
    // text.
    EXPECT_EQ(documents_[1].substr(0, 1), "0");
    EXPECT_EQ(documents_[2], documents_[1]);

    // Once the desk marks ticket 1 as taken by that address, the next reload reads "1" followed by
    // the address and asks for no further reload.
    desk_->Take(1, "127.0.0.1:5599");
    ASSERT_TRUE(WaitForDocuments(documents_.size() + 1, 8s));
    EXPECT_EQ(documents_.back(), "1127.0.0.1:5599");
    const size_t seen = documents_.size();
    // A taken ticket's page asks for no reload.
    EXPECT_FALSE(WaitUntil([&] { return documents_.size() > seen; }, 2500ms));
}

TEST_F(Browser, AboutBlankCompletesEmptyAndStopsTheReloads) {
    // The status page for the unknown ID 99 asks to be reloaded; loading about:blank must cancel
    // that, so the desk then gets no request for 2.5 seconds.
    browser_.Navigate(Url("lista.aspx?ID=99"), "", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1));
    browser_.Navigate("about:blank", "", "");
    ASSERT_TRUE(WaitForDocuments(2));
    EXPECT_EQ(documents_[1], "");
    const qsizetype requests = desk_->RawRequests().size();
    EXPECT_FALSE(WaitUntil([&] { return desk_->RawRequests().size() > requests; }, 2500ms));
}

TEST_F(Browser, ACloseRequestReplacedAtOnceStillReachesTheService) {
    browser_.Navigate(Url("chamado.aspx"), "Radio=a&Solicitante=b&Descricao=c&Maquina=d", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1));
    // The close request (Acao=1) is replaced at once by about:blank, yet it still has to reach the
    // desk. WaitForPendingRequests lets it finish before the desk's record is read.
    browser_.Navigate(Url("lista.aspx?ID=1&Acao=1"), "", kHeaderText);
    browser_.Navigate("about:blank", "", "");
    browser_.WaitForPendingRequests(3000);
    EXPECT_EQ(browser_.PendingRequests(), 0);
    const QList<QByteArray> raw = desk_->RawRequests();
    ASSERT_EQ(raw.size(), 2);
    EXPECT_TRUE(raw[1].startsWith("GET /suporte/lista.aspx?ID=1&Acao=1 HTTP/1.1\r\n"));
    EXPECT_EQ(desk_->Tickets().at(0).toObject().value("state").toString(), "closed");
}

TEST_F(Browser, FailedLoadsCompleteEmpty) {
    // Listens on a free port and closes it again, which leaves a port that refuses connections.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    struct Case {
        std::string what;
        std::string url;
        std::string fault;
    } const cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(port) + "/suporte/chamado.aspx", ""},
        {"stalled past the time limit", Url("chamado.aspx"), "stall"},
        {"closed without an answer", Url("chamado.aspx"), "close"},
        {"redirected in a loop", Url("chamado.aspx"), "redirect-loop"},
        {"unknown page", desk_->BaseUrl() + "nada.aspx", ""},
    };
    for (const auto& c : cases) {
        // "nenhum" clears the fault for cases that have none; clearing documents_ makes the wait
        // count only this case's document.
        desk_->SetFault("chamado", c.fault.empty() ? "nenhum" : c.fault);
        documents_.clear();
        browser_.Navigate(c.url, "Radio=a", kHeaderText);
        ASSERT_TRUE(WaitForDocuments(1, 6s)) << c.what;
        EXPECT_EQ(documents_[0], "") << c.what;
    }
    // Clears faults on every page, so the shared desk is left without faults for later tests.
    desk_->SetFault("todos", "nenhum");
}

// Qt's HTTP layer sends a request again when its connection ends before an answer; a ticket
// posted twice is two tickets, so a post goes out once whatever becomes of its connection.
TEST_F(Browser, APostGoesOutOnceWhateverBecomesOfItsConnection) {
    struct Case {
        std::string fault;
        bool stopped; // the page is left before the answer
    } const cases[] = {{"close", false}, {"reset", false}, {"close", true}, {"reset", true}, {"stall", true}};
    for (const auto& c : cases) {
        const std::string what = c.fault + (c.stopped ? ", stopped" : "");
        // Resetting per case makes RawRequests and Tickets count only this case.
        desk_->Reset();
        desk_->SetFault("chamado", c.fault);
        documents_.clear();
        failures_.clear();
        browser_.Navigate(Url("chamado.aspx"), "Radio=a&Solicitante=b&Descricao=c&Maquina=d", kHeaderText);
        // Stop, right after Navigate, leaves the page before any answer can come.
        if (c.stopped)
            browser_.Stop();
        if (c.fault == "stall") {
            // Once the desk holds the post, it lets go of it without an answer and takes tickets again.
            WaitUntil([&] { return !desk_->RawRequests().isEmpty(); }, 5s);
            desk_->SetFault("chamado", "nenhum");
        }
        // One raw request and no ticket: under the fault the desk stored nothing, and the browser
        // did not send the post a second time.
        browser_.WaitForPendingRequests(5000);
        EXPECT_EQ(browser_.PendingRequests(), 0) << what;
        EXPECT_EQ(desk_->RawRequests().size(), 1) << what;
        EXPECT_TRUE(desk_->Tickets().isEmpty()) << what;
        // A stopped load completes no document; a load left to fail completes once, empty, and
        // reports a single Network failure.
        if (c.stopped) {
            EXPECT_TRUE(documents_.empty()) << what;
        } else {
            EXPECT_EQ(documents_, std::vector<std::string>{""}) << what;
            EXPECT_EQ(failures_, std::vector<LoadFailure>{LoadFailure::Network}) << what;
        }
    }
}

TEST_F(Browser, ReadsAtMostOneMebibyteOfABody) {
    // The "huge" fault sends a body larger than the cap; the document is cut to exactly
    // kMaxBodyBytes and still starts with the desk's leading '0'.
    desk_->SetFault("chamado", "huge");
    browser_.Navigate(Url("chamado.aspx"), "Radio=a", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1, 8s));
    EXPECT_EQ(documents_[0].size(), static_cast<size_t>(QtBrowser::kMaxBodyBytes));
    EXPECT_EQ(documents_[0].front(), '0');
}

TEST_F(Browser, HtmlPagesGiveTheirVisibleTextAndMayRefreshThemselves) {
    desk_->SetFault("lista", "html");
    browser_.Navigate(Url("lista.aspx?ID=1"), "", kHeaderText);
    // Two documents are awaited because the HTML page's meta refresh loads it again, giving the
    // same visible text both times.
    ASSERT_TRUE(WaitForDocuments(2, 6s)); // its meta refresh loads it again
    EXPECT_EQ(documents_[0], "0Texto em HTML");
    EXPECT_EQ(documents_[1], documents_[0]);
}

TEST_F(Browser, RefreshesStayWithTheServiceOrigin) {
    // A local file holding text shaped like a taken ticket's status, so following a refresh to it
    // would show up as a different document.
    QTemporaryFile localFile;
    ASSERT_TRUE(localFile.open());
    localFile.write("1arquivo:5900");
    localFile.close();
    QTcpServer otherPort;
    ASSERT_TRUE(otherPort.listen(QHostAddress::LocalHost));
    int otherPortConnections = 0;
    QObject::connect(&otherPort, &QTcpServer::newConnection, [&] { ++otherPortConnections; });
    const std::string port = std::to_string(desk_->Port());
    const std::string fileUrl = QUrl::fromLocalFile(localFile.fileName()).toString().toStdString();

    struct Case {
        std::string mode;
        // Each destination differs from the service's origin in scheme, host or port. The
        // localhost cases keep the desk's port, so a different host name alone must be enough to
        // refuse them.
        std::string destination;
    } const ignored[] = {
        {"refresh", fileUrl},
        {"meta-refresh", fileUrl},
        {"refresh", "data:text/plain,1dados:5900"},
        {"refresh", "http://127.0.0.1:" + std::to_string(otherPort.serverPort()) + "/suporte/lista.aspx?ID=1"},
        {"refresh", "http://localhost:" + port + "/suporte/lista.aspx?ID=1"},
        {"refresh", "https://127.0.0.1:" + port + "/suporte/lista.aspx?ID=1"},
        {"meta-refresh", "//localhost:" + port + "/suporte/lista.aspx?ID=1"},
    };
    // One browser per case, all waiting for their refresh at once.
    std::vector<std::unique_ptr<QtBrowser>> browsers;
    std::vector<std::vector<std::string>> seen(std::size(ignored));
    for (size_t i = 0; i < std::size(ignored); ++i) {
        // The lista fault is set for this browser just before it loads, and the wait for its first
        // document makes sure the page was served before the fault changes for the next case.
        desk_->SetFault("lista", ignored[i].mode, ignored[i].destination);
        browsers.push_back(std::make_unique<QtBrowser>(2000));
        browsers[i]->SetDocumentCompleteHandler([&seen, i](const std::string& text) { seen[i].push_back(text); });
        browsers[i]->Navigate(Url("lista.aspx?ID=1"), "", kHeaderText);
        WaitUntil([&] { return !seen[i].empty(); }, 5s);
    }
    // Past the refresh time of one second, none of them has gone anywhere.
    EXPECT_FALSE(WaitUntil(
        [&] {
            return otherPortConnections > 0 ||
                   std::any_of(seen.begin(), seen.end(), [](const auto& documents) { return documents.size() > 1; });
        },
        2200ms));
    for (size_t i = 0; i < std::size(ignored); ++i)
        EXPECT_EQ(seen[i], std::vector<std::string>{"0Recarregando"})
            << ignored[i].mode << " " << ignored[i].destination;
    // Exactly one desk request per browser, so no refresh led back to the desk either.
    EXPECT_EQ(desk_->RawRequests().size(), std::size(ignored));
    EXPECT_EQ(otherPortConnections, 0);

    // Its own pages, however named, it follows.
    for (const std::string& destination : {std::string("lista.aspx?ID=2"), desk_->BaseUrl() + "lista.aspx?ID=3",
                                           "HTTP://127.0.0.1:" + port + "/suporte/lista.aspx?ID=4"}) {
        // The three destinations are relative, absolute, and absolute with an uppercase scheme,
        // and all three name the desk's own origin.
        desk_->Reset();
        desk_->SetFault("lista", "refresh", destination);
        documents_.clear();
        browser_.Navigate(Url("lista.aspx?ID=1"), "", kHeaderText);
        ASSERT_TRUE(WaitForDocuments(2)) << destination;
        // Loading about:blank stops further reloads before the next destination is set up.
        browser_.Navigate("about:blank", "", "");
        const QList<QByteArray> raw = desk_->RawRequests();
        ASSERT_GE(raw.size(), 2) << destination;
        // Each destination ends in its own ID digit; for example, "lista.aspx?ID=2" requires the
        // second request to start with "GET /suporte/lista.aspx?ID=2".
        EXPECT_TRUE(raw[1].startsWith("GET /suporte/lista.aspx?ID=" + QByteArray(1, destination.back())))
            << raw[1].toStdString();
    }
}

TEST_F(Browser, OddBodiesArriveAsBytes) {
    desk_->SetFault("chamado", "charset-unknown");
    browser_.Navigate(Url("chamado.aspx"), "Radio=a", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1));
    // A charset the browser does not know does not stop the body from arriving; the document is
    // compared with these exact bytes.
    EXPECT_EQ(documents_[0], "0Ol\xE1");

    desk_->SetFault("chamado", "garbage");
    browser_.Navigate(Url("chamado.aspx"), "Radio=a", kHeaderText);
    ASSERT_TRUE(WaitForDocuments(2));
    // For a garbage body, it is only required that some text arrives.
    EXPECT_FALSE(documents_[1].empty());
}

TEST(DocumentText, ReadsRefreshValues) {
    struct Case {
        std::string value;
        int seconds;
        std::string url;
    } const cases[] = {
        {"2", 2, ""},
        {"5; url=lista.aspx?ID=1", 5, "lista.aspx?ID=1"},
        {" 0;URL='x.aspx'", 0, "x.aspx"},
        {"1.5, url=y", 1, "y"},
    };
    // The delay is read from the leading number and the URL from after ";" or "," and "url=", in
    // any case and with any quotes stripped. A fraction is dropped: "1.5" gives 1. Text that is
    // not a number, and empty text, give no value.
    for (const auto& c : cases) {
        const auto refresh = ParseRefresh(c.value);
        ASSERT_TRUE(refresh.has_value()) << c.value;
        EXPECT_EQ(refresh->seconds, c.seconds) << c.value;
        EXPECT_EQ(refresh->url, c.url) << c.value;
    }
    EXPECT_FALSE(ParseRefresh("soon").has_value());
    EXPECT_FALSE(ParseRefresh("").has_value());
}

TEST(DocumentText, TakesTheVisibleTextOfHtmlInItsCharset) {
    const std::string page = "<html><head><title>t</title><style>p{}</style></head><body>\n"
                             "  <p>1host:5500</p><script>var x = '2';</script><div>linha <b>dois</b><br>fim</div>"
                             "</body></html>";
    // Title, style and script contents are dropped; block elements and <br> start new lines, while
    // inline <b> joins its text to the line it is on.
    EXPECT_EQ(ReadDocumentText("text/html", page, "").text, "1host:5500\nlinha dois\nfim");
    EXPECT_EQ(ReadDocumentText("text/html; charset=utf-8", "<p>0Ol\xC3\xA1</p>", "").text, "0Ol\xE1");
    // Text decoded from UTF-8 comes out as one byte per character, and a character with no
    // single-byte form becomes "?".
    EXPECT_EQ(ReadDocumentText("text/plain; charset=utf-8", "0Ol\xC3\xA1 \xE4\xB8\xAD", "").text, "0Ol\xE1 ?");
    EXPECT_EQ(ReadDocumentText("text/plain", "0Ol\xE1", "").text, "0Ol\xE1");
    // Plain text keeps its leading spaces and its CR LF untouched.
    EXPECT_EQ(ReadDocumentText("text/plain; charset=iso-8859-1", "  2fim\r\n", "").text, "  2fim\r\n");
}

} // namespace

} // namespace suporte
