// The browser as the client has it: made from the module libsuporte-browser.so when first needed,
// over real HTTP against the reference help desk on 127.0.0.1; and without a usable module.
#include "browser/BrowserModule.h"
#include "browser/DeferredBrowser.h"
#include "support/SharedHelpDeskTest.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace suporte {

namespace {

const std::string kHeaderText = "Content-type: application/x-www-form-urlencoded\r\n";
const std::string kTicketForm = "Radio=a&Solicitante=b&Descricao=c&Maquina=d";

class BrowserModule : public SharedHelpDeskTest {
protected:
    // A browser made from the module at path, which records what it reports.
    std::unique_ptr<DeferredBrowser> BrowserFrom(const std::string& path) {
        auto browser = std::make_unique<DeferredBrowser>([path] { return LoadBrowserModule(path); });
        browser->SetDocumentCompleteHandler([this](const std::string& text) { documents_.push_back(text); });
        browser->SetLoadFailedHandler([this](LoadFailure failure) { failures_.push_back(failure); });
        return browser;
    }
    bool WaitForDocuments(size_t n) {
        return WaitUntil([&] { return documents_.size() >= n; });
    }

    std::vector<std::string> documents_;
    std::vector<LoadFailure> failures_;
};

TEST_F(BrowserModule, TheFirstNavigationLoadsItAndGoesThroughIt) {
    const auto browser = BrowserFrom(SUPPORT_BROWSER_MODULE);
    EXPECT_FALSE(browser->Loaded());
    browser->Navigate(Url("chamado.aspx"), kTicketForm, kHeaderText);
    EXPECT_TRUE(browser->Available());
    ASSERT_TRUE(WaitForDocuments(1));
    EXPECT_EQ(documents_[0], "ID=1");

    // A close request replaced at once still reaches the service before the end.
    browser->Navigate(Url("lista.aspx?ID=1&Acao=1"), "", kHeaderText);
    browser->Navigate("about:blank", "", "");
    browser->WaitForPendingRequests(3000);
    EXPECT_EQ(desk_->Tickets().at(0).toObject().value("state").toString(), "closed");
    EXPECT_TRUE(failures_.empty());
}

TEST_F(BrowserModule, IsLoadedWhenItsTimeComesWithoutANavigation) {
    const auto browser = BrowserFrom(SUPPORT_BROWSER_MODULE);
    browser->LoadAfter(50);
    EXPECT_FALSE(browser->Loaded());
    ASSERT_TRUE(WaitUntil([&] { return browser->Loaded(); }));
    EXPECT_TRUE(browser->Available());
    browser->Navigate(Url("chamado.aspx"), kTicketForm, kHeaderText);
    ASSERT_TRUE(WaitForDocuments(1));
    EXPECT_EQ(documents_[0], "ID=1");
}

TEST_F(BrowserModule, WithoutOneEveryLoadFailsAsTheNetworkWould) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string text = folder.filePath("text.so").toStdString();
    QFile file(QString::fromStdString(text));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    struct Case {
        std::string what;
        std::string path;
    } const cases[] = {
        {"missing", folder.filePath("modules/libsuporte-browser.so").toStdString()},
        {"not a library", text},
        {"a library without the entry point", SUPPORT_NOT_A_BROWSER_MODULE},
    };
    for (const auto& c : cases) {
        documents_.clear();
        failures_.clear();
        const auto browser = BrowserFrom(c.path);
        browser->Navigate(Url("chamado.aspx"), kTicketForm, kHeaderText);
        EXPECT_TRUE(browser->Loaded()) << c.what;
        EXPECT_FALSE(browser->Available()) << c.what;
        // Reported later, never from within the navigation, as a real load's end is.
        EXPECT_TRUE(documents_.empty()) << c.what;
        ASSERT_TRUE(WaitForDocuments(1)) << c.what;
        EXPECT_EQ(failures_, std::vector<LoadFailure>{LoadFailure::Network}) << c.what;
        EXPECT_EQ(documents_[0], "") << c.what;

        // A stopped load reports nothing; about:blank completes empty without a failure.
        browser->Navigate(Url("lista.aspx?ID=1"), "", kHeaderText);
        browser->Stop();
        browser->Navigate("about:blank", "", "");
        ASSERT_TRUE(WaitForDocuments(2)) << c.what;
        EXPECT_EQ(documents_, (std::vector<std::string>{"", ""})) << c.what;
        EXPECT_EQ(failures_.size(), 1u) << c.what;
        browser->WaitForPendingRequests(3000);
    }
    EXPECT_TRUE(desk_->RawRequests().isEmpty());
}

} // namespace

} // namespace suporte
