#pragma once

#include <functional>
#include <string>

namespace suporte {

// Why a load ended without a document. The empty completion follows right after.
enum class LoadFailure {
    Network,  // refused, reset, timed out, or an HTTP error status
    Insecure, // the TLS handshake or the service's certificate failed
};

// The hidden web browser of the window. Navigation is asynchronous: a load started here
// completes later, on the window thread, with the plain text of the loaded page's body.
class Browser {
public:
    virtual ~Browser() = default;
    // Loads url; with post data it is posted with that body, else fetched. headerText holds
    // header lines ("Name: value", separated by line breaks) to send with the request.
    virtual void Navigate(const std::string& url, const std::string& postData, const std::string& headerText) = 0;
    // Called for every completed document, with its body text as Windows-1252 bytes; a load that
    // failed completes with an empty text.
    virtual void SetDocumentCompleteHandler(std::function<void(const std::string& bodyText)> handler) = 0;
    // Called when the current page's load fails, just before its empty completion.
    virtual void SetLoadFailedHandler(std::function<void(LoadFailure)> handler) = 0;
    // Forgets the current page: neither its completion nor a refresh of it follows. Loads already
    // sent run to their end unseen, so a request on its way still reaches the service.
    virtual void Stop() = 0;
    // Lets the requests already started reach the service before the program ends, waiting at
    // most timeoutMs.
    virtual void WaitForPendingRequests(int timeoutMs) = 0;
};

} // namespace suporte
