// The hidden browser over TLS, against help desks on 127.0.0.1 that serve certificates of
// throwaway CAs made for this run.
#include "browser/QtBrowser.h"
#include "support/HelpDeskProcess.h"
#include "support/TestPki.h"
#include "support/WaitUntil.h"

#include <QSslCertificate>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace suporte {

namespace {

using namespace std::chrono_literals;

// The header text ends in LF then CR and is passed to Navigate unchanged.
const std::string kHeaderText = "Content-type: application/x-www-form-urlencoded\n\r";
// A four-field form; posted to a freshly reset desk, it is answered with "ID=1".
const std::string kForm = "Radio=a&Solicitante=b&Descricao=c&Maquina=d";

// What one load produced: every completed document and every failure kind, in order. A refused
// load shows up as one empty document and one failure.
struct Outcome {
    std::vector<std::string> documents;
    std::vector<LoadFailure> failures;
};

class BrowserTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pki_ = std::make_unique<TestPki>();
        trustedCa_ = pki_->MakeCa("CA do suporte");
        const TestPki::Files otherCa = pki_->MakeCa("Outra CA");
        const auto own = pki_->MakeServer(trustedCa_, "suporte", {"IP:127.0.0.1"});
        const auto foreign = pki_->MakeServer(otherCa, "estranho", {"IP:127.0.0.1"});
        const auto misnamed = pki_->MakeServer(trustedCa_, "outro-nome", {"DNS:outro.example"});
        desk_ = std::make_unique<HelpDeskProcess>(0, 1, QString(), HelpDeskTls{own.certificate, own.key});
        foreignDesk_ =
            std::make_unique<HelpDeskProcess>(0, 1, QString(), HelpDeskTls{foreign.certificate, foreign.key});
        misnamedDesk_ =
            std::make_unique<HelpDeskProcess>(0, 1, QString(), HelpDeskTls{misnamed.certificate, misnamed.key});
        plainDesk_ = std::make_unique<HelpDeskProcess>();
    }
    static void TearDownTestSuite() {
        desk_.reset();
        foreignDesk_.reset();
        misnamedDesk_.reset();
        plainDesk_.reset();
        pki_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(pki_->Ok());
        // Every desk is checked and reset, so each test starts with empty request and ticket
        // records.
        for (HelpDeskProcess* desk : {desk_.get(), foreignDesk_.get(), misnamedDesk_.get(), plainDesk_.get()}) {
            ASSERT_TRUE(desk->Running());
            desk->Reset();
        }
    }

    // Trust rests only on the given anchors; an empty list pins to nothing, so every certificate
    // is refused.
    static QtBrowserSettings PinnedTo(const QList<QSslCertificate>& anchors) {
        return {.loadTimeoutMs = 5000, .trust = {.pinned = true, .certificates = anchors}};
    }
    // Reads the trusted CA's certificate from its file each time it is called.
    static QList<QSslCertificate> TrustedCa() { return QSslCertificate::fromPath(trustedCa_.certificate); }

    // Loads url in browser (a post when postData is given) and waits for its document.
    static Outcome Load(QtBrowser& browser, const std::string& url, const std::string& postData) {
        Outcome outcome;
        // The handlers capture a local Outcome by reference, so they are cleared before returning,
        // while the browser outlives the call.
        browser.SetDocumentCompleteHandler([&](const std::string& text) { outcome.documents.push_back(text); });
        browser.SetLoadFailedHandler([&](LoadFailure failure) { outcome.failures.push_back(failure); });
        browser.Navigate(url, postData, kHeaderText);
        // A timeout is not asserted here; it leaves the outcome empty, and the caller's
        // comparisons report it.
        WaitUntil([&] { return !outcome.documents.empty(); }, 8s);
        browser.SetDocumentCompleteHandler({});
        browser.SetLoadFailedHandler({});
        return outcome;
    }

    static std::unique_ptr<TestPki> pki_;
    static TestPki::Files trustedCa_;
    static std::unique_ptr<HelpDeskProcess> desk_;         // a certificate of the trusted CA for 127.0.0.1
    static std::unique_ptr<HelpDeskProcess> foreignDesk_;  // another CA's certificate for 127.0.0.1
    static std::unique_ptr<HelpDeskProcess> misnamedDesk_; // the trusted CA's, for another name
    static std::unique_ptr<HelpDeskProcess> plainDesk_;    // plain HTTP
};

std::unique_ptr<TestPki> BrowserTls::pki_;
TestPki::Files BrowserTls::trustedCa_;
std::unique_ptr<HelpDeskProcess> BrowserTls::desk_;
std::unique_ptr<HelpDeskProcess> BrowserTls::foreignDesk_;
std::unique_ptr<HelpDeskProcess> BrowserTls::misnamedDesk_;
std::unique_ptr<HelpDeskProcess> BrowserTls::plainDesk_;

TEST_F(BrowserTls, PostsOnlyToAServiceWhoseCertificatePasses) {
    struct Case {
        std::string what;
        std::function<std::unique_ptr<QtBrowser>()> browser;
        HelpDeskProcess* desk;
        bool posted;
    } const cases[] = {
        {"pinned to its CA", [] { return std::make_unique<QtBrowser>(PinnedTo(TrustedCa())); }, desk_.get(), true},
        {"pinned, another CA's certificate", [] { return std::make_unique<QtBrowser>(PinnedTo(TrustedCa())); },
         foreignDesk_.get(), false},
        {"pinned, a certificate for another name", [] { return std::make_unique<QtBrowser>(PinnedTo(TrustedCa())); },
         misnamedDesk_.get(), false},
        {"pinned to no certificate at all", [] { return std::make_unique<QtBrowser>(PinnedTo({})); }, desk_.get(),
         false},
        {"the system's store", [] { return std::make_unique<QtBrowser>(QtBrowserSettings{.loadTimeoutMs = 5000}); },
         desk_.get(), false},
        {"the program's own browser", [] { return std::make_unique<QtBrowser>(5000); }, desk_.get(), false},
    };
    for (const auto& c : cases) {
        c.desk->Reset();
        // Each case builds its own browser from the case's factory, so no browser is shared
        // between cases.
        const auto browser = c.browser();
        const Outcome outcome = Load(*browser, c.desk->BaseUrl() + "chamado.aspx", kForm);
        if (c.posted) {
            // Only the browser pinned to the trusted CA, talking to the desk with the matching
            // certificate, completes the post.
            EXPECT_EQ(outcome.documents, std::vector<std::string>{"ID=1"}) << c.what;
            EXPECT_TRUE(outcome.failures.empty()) << c.what;
            EXPECT_EQ(c.desk->RawRequests().size(), 1) << c.what;
        } else {
            // Neither the system store nor the program's own browser is expected to trust the
            // throwaway CA, so those cases fail the same way as the pinned ones.
            EXPECT_EQ(outcome.documents, std::vector<std::string>{""}) << c.what;
            EXPECT_EQ(outcome.failures, std::vector<LoadFailure>{LoadFailure::Insecure}) << c.what;
            // The refusal comes before any request is sent: the desk records nothing and stores no
            // ticket.
            EXPECT_TRUE(c.desk->RawRequests().isEmpty()) << c.what;
            EXPECT_TRUE(c.desk->Tickets().isEmpty()) << c.what;
        }
    }
}

TEST_F(BrowserTls, RedirectsLeadToTlsButNeverAwayFromIt) {
    QtBrowser browser(PinnedTo(TrustedCa()));
    // The TLS desk redirects to the plain desk; this downgrade is refused as Insecure, and the
    // plain desk is never contacted.
    desk_->SetFault("lista", "redirect", plainDesk_->BaseUrl() + "lista.aspx?ID=1");
    const Outcome down = Load(browser, desk_->BaseUrl() + "lista.aspx?ID=1", "");
    EXPECT_EQ(down.documents, std::vector<std::string>{""});
    EXPECT_EQ(down.failures, std::vector<LoadFailure>{LoadFailure::Insecure});
    EXPECT_TRUE(plainDesk_->RawRequests().isEmpty());

    desk_->SetFault("lista", "nenhum");
    // The opposite direction, from the plain desk up to TLS, is followed. Ticket 1 is unknown on
    // the reset desk, so the answer is "0Chamado desconhecido" with no failure.
    plainDesk_->SetFault("lista", "redirect", desk_->BaseUrl() + "lista.aspx?ID=1");
    const Outcome up = Load(browser, plainDesk_->BaseUrl() + "lista.aspx?ID=1", "");
    EXPECT_EQ(up.documents, std::vector<std::string>{"0Chamado desconhecido"});
    EXPECT_TRUE(up.failures.empty());
}

TEST_F(BrowserTls, AConnectionLostAfterTheHandshakeIsANetworkFailure) {
    QtBrowser browser(PinnedTo(TrustedCa()));
    // The "close" fault drops the connection only after the handshake, once the post has reached
    // the desk, so the single raw request is recorded and the failure is Network, not Insecure.
    desk_->SetFault("chamado", "close");
    const Outcome outcome = Load(browser, desk_->BaseUrl() + "chamado.aspx", kForm);
    EXPECT_EQ(outcome.failures, std::vector<LoadFailure>{LoadFailure::Network});
    EXPECT_EQ(desk_->RawRequests().size(), 1);
}

} // namespace

} // namespace suporte
