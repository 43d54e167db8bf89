#pragma once

#include <string>

namespace suporte {

// The texts the support connection shows, as Windows-1252 bytes. "\r" is a line break of the
// message boxes.
namespace texts {
extern const std::string kFillAllFields;
extern const std::string kNoInternet;
extern const std::string kCannotConnect;
extern const std::string kReinstallCaption;
extern const std::string kReinstallQuestion;
extern const std::string kSystemWillEnd;
extern const std::string kIncompleteInstallation;
extern const std::string kCannotStopServer;
extern const std::string kDisconnected;
extern const std::string kConnecting;
extern const std::string kWaitingForAnswer;
extern const std::string kConnectError;
extern const std::string kViewerConnected;
extern const std::string kViewerFailed;
extern const std::string kViewerLeft;
extern const std::string kInvalidHost;
extern const std::string kSecureFailed;
} // namespace texts

} // namespace suporte
