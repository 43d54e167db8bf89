// The hidden browser through the proxy the environment names, against the reference help desk
// behind a recording proxy on 127.0.0.1. The service is named helpdesk.test, which resolves
// nowhere: only the proxy, which sends everything to 127.0.0.1, can reach it.
#include "browser/QtBrowser.h"
#include "support/HelpDeskProcess.h"
#include "support/RecordingProxy.h"
#include "support/TestPki.h"
#include "support/WaitUntil.h"

#include <QSslCertificate>
#include <gtest/gtest.h>
#include <memory>

namespace suporte {

namespace {

using namespace std::chrono_literals;

// The header text ends in LF then CR, the reverse of an HTTP line ending; it is handed to Navigate
// exactly as given.
const std::string kHeaderText = "Content-type: application/x-www-form-urlencoded\n\r";
// A four-field form; posted to chamado.aspx on a freshly reset desk, it is answered with "ID=1",
// which the tests compare against.
const std::string kForm = "Radio=a&Solicitante=b&Descricao=c&Maquina=d";

// Every member is static, so the PKI, both help-desk processes and the recording proxy are started
// once for the whole suite and shared by its tests.
class BrowserProxy : public ::testing::Test {
protected:
    // Makes one CA and a server certificate for helpdesk.test with a matching DNS name, keeps that
    // CA as the only trust anchor, then starts the plain desk, the TLS desk serving that
    // certificate, and the proxy. Nothing here is asserted; SetUp checks each part before every
    // test.
    static void SetUpTestSuite() {
        pki_ = std::make_unique<TestPki>();
        const TestPki::Files ca = pki_->MakeCa("CA do suporte");
        const TestPki::Files server = pki_->MakeServer(ca, "helpdesk.test", {"DNS:helpdesk.test"});
        anchors_ = QSslCertificate::fromPath(ca.certificate);
        desk_ = std::make_unique<HelpDeskProcess>();
        tlsDesk_ = std::make_unique<HelpDeskProcess>(0, 1, QString(), HelpDeskTls{server.certificate, server.key});
        proxy_ = std::make_unique<RecordingProxy>();
    }
    // Releases the parts in the reverse of their creation order, the proxy first and the PKI last.
    static void TearDownTestSuite() {
        proxy_.reset();
        tlsDesk_.reset();
        desk_.reset();
        pki_.reset();
    }
    // Resetting both desks makes ticket numbers start again at 1 and empties their request
    // records; the proxy's record is not reset, which is why NewProxyRequests keeps its own mark.
    void SetUp() override {
        ASSERT_TRUE(pki_->Ok());
        ASSERT_TRUE(desk_->Running());
        ASSERT_TRUE(tlsDesk_->Running());
        ASSERT_TRUE(proxy_->Running());
        desk_->Reset();
        tlsDesk_->Reset();
    }

    // Trust is pinned to the throwaway CA alone, with a five-second load limit; a caller sets only
    // httpProxy or only httpsProxy to choose which scheme goes through the proxy.
    static QtBrowserSettings Through(const ProxyEnvironment& proxies) {
        return {.loadTimeoutMs = 5000, .trust = {.pinned = true, .certificates = anchors_}, .proxies = proxies};
    }
    static std::string Service(const std::string& scheme, const HelpDeskProcess& desk) {
        return scheme + "://helpdesk.test:" + std::to_string(desk.Port()) + "/suporte/chamado.aspx";
    }

    // Posts the form to url and waits for the answer.
    static std::vector<std::string> Post(QtBrowser& browser, const std::string& url) {
        std::vector<std::string> documents;
        // The handler captures a local vector by reference, so it is cleared before returning,
        // while the browser outlives this call.
        browser.SetDocumentCompleteHandler([&](const std::string& text) { documents.push_back(text); });
        browser.Navigate(url, kForm, kHeaderText);
        // A timeout is not asserted here; it leaves the vector empty, and the caller's comparison
        // reports the failure.
        WaitUntil([&] { return !documents.empty(); }, 8s);
        browser.SetDocumentCompleteHandler({});
        return documents;
    }
    // The proxy's record since the last call.
    static QStringList NewProxyRequests() {
        const QStringList all = proxy_->Requests();
        // Returns only the entries past the mark. For example, with 3 recorded and 1 already seen,
        // mid(1) yields the last 2 and the mark moves to 3.
        const QStringList fresh = all.mid(seenProxyRequests_);
        seenProxyRequests_ = static_cast<int>(all.size());
        return fresh;
    }

    static std::unique_ptr<TestPki> pki_;
    static QList<QSslCertificate> anchors_;
    static std::unique_ptr<HelpDeskProcess> desk_;    // plain HTTP
    static std::unique_ptr<HelpDeskProcess> tlsDesk_; // a certificate for helpdesk.test
    static std::unique_ptr<RecordingProxy> proxy_;
    // How many of the proxy's recorded requests NewProxyRequests has already handed out; it is
    // shared by all tests because the proxy's record is never cleared.
    static int seenProxyRequests_;
};

std::unique_ptr<TestPki> BrowserProxy::pki_;
QList<QSslCertificate> BrowserProxy::anchors_;
std::unique_ptr<HelpDeskProcess> BrowserProxy::desk_;
std::unique_ptr<HelpDeskProcess> BrowserProxy::tlsDesk_;
std::unique_ptr<RecordingProxy> BrowserProxy::proxy_;
int BrowserProxy::seenProxyRequests_ = 0;

TEST_F(BrowserProxy, ReachesTheServiceThroughTheProxyOfItsScheme) {
    // Discards whatever earlier tests left in the proxy's record, so the next call sees only this
    // test's traffic.
    NewProxyRequests();
    QtBrowser plain(Through({.httpProxy = proxy_->Url()}));
    EXPECT_EQ(Post(plain, Service("http", *desk_)), std::vector<std::string>{"ID=1"});
    // Through a plain HTTP proxy the request line carries the absolute URL, so the proxy records
    // the method followed by the full service URL.
    EXPECT_EQ(NewProxyRequests(), QStringList{QString::fromStdString("POST " + Service("http", *desk_))});

    // https goes through a CONNECT tunnel, and the certificate is still checked for the service's name.
    QtBrowser secure(Through({.httpsProxy = proxy_->Url()}));
    EXPECT_EQ(Post(secure, Service("https", *tlsDesk_)), std::vector<std::string>{"ID=1"});
    // For https the proxy sees only the CONNECT to host and port; the POST travels inside the
    // tunnel, so it is checked in the desk's own record instead.
    EXPECT_EQ(NewProxyRequests(),
              QStringList{QString::fromStdString("CONNECT helpdesk.test:" + std::to_string(tlsDesk_->Port()))});
    // The TLS desk receives exactly one request, with the path alone in its request line.
    const QList<QByteArray> raw = tlsDesk_->RawRequests();
    ASSERT_EQ(raw.size(), 1);
    EXPECT_TRUE(raw[0].startsWith("POST /suporte/chamado.aspx HTTP/1.1\r\n")) << raw[0].toStdString();
}

TEST_F(BrowserProxy, ThisMachineIsReachedPastTheProxy) {
    NewProxyRequests();
    QtBrowser browser(Through({.httpProxy = proxy_->Url()}));
    EXPECT_EQ(Post(browser, desk_->BaseUrl() + "chamado.aspx"), std::vector<std::string>{"ID=1"});
    EXPECT_TRUE(NewProxyRequests().isEmpty());
}

TEST_F(BrowserProxy, TheProgramsBrowserTakesTheProxyFromTheEnvironment) {
    NewProxyRequests();
    // Saves the lowercase variable, and separately whether it was set at all, so that a variable
    // set to an empty value is also restored. Unsetting it leaves HTTP_PROXY as the only proxy
    // variable of the two.
    const QByteArray lower = qgetenv("http_proxy");
    const bool lowerSet = qEnvironmentVariableIsSet("http_proxy");
    qunsetenv("http_proxy");
    qputenv("HTTP_PROXY", QByteArray::fromStdString(proxy_->Url()));
    {
        // This browser is given only a timeout, so no proxy is passed to it; the scope ends its
        // life before the environment is restored.
        QtBrowser browser(5000);
        EXPECT_EQ(Post(browser, Service("http", *desk_)), std::vector<std::string>{"ID=1"});
    }
    // Restores the environment before the last check, so later tests in this process see the
    // variables as they were.
    qunsetenv("HTTP_PROXY");
    if (lowerSet)
        qputenv("http_proxy", lower);
    // Exactly one request, the post, reached the proxy named in the environment.
    EXPECT_EQ(NewProxyRequests().size(), 1);
}

} // namespace

} // namespace suporte
