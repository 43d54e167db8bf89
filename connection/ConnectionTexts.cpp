#include "ConnectionTexts.h"

#include "encoding/Windows1252.h"

namespace suporte {

namespace texts {
const std::string kFillAllFields = Windows1252FromUtf8("É necessário preencher todos os campos!");
const std::string kNoInternet = Windows1252FromUtf8("Não há conexão com a Internet!");
const std::string kCannotConnect =
    Windows1252FromUtf8("Não foi possível conectar!\rVerifique se o UltraVNC está instalado");
const std::string kReinstallCaption = Windows1252FromUtf8("Confirmação");
const std::string kReinstallQuestion =
    Windows1252FromUtf8("Não foi possível executar o aplicativo UltraVNC\r\r     Deseja reinstalar o Aplicativo?");
const std::string kSystemWillEnd = Windows1252FromUtf8("O Sistema será finalizado\r\rExecute-o novamente");
const std::string kIncompleteInstallation = Windows1252FromUtf8(
    "A Instalação do \"Velta Zizevid Dadava\" está incompleta\r\rExecute novamente o processo de Instalação");
const std::string kCannotStopServer = Windows1252FromUtf8("Não foi possível finalizar o UltraVNC");
const std::string kDisconnected = "Zizevid remoto desconectado!";
const std::string kConnecting = "Conectando...";
const std::string kWaitingForAnswer = Windows1252FromUtf8("Conexão estabelecida, aguardando resposta!");
const std::string kConnectError = "Erro ao conectar, tente novamente";
const std::string kViewerConnected = "Velta Zizevid Dadava Conectado!";
const std::string kViewerFailed = Windows1252FromUtf8("Não foi possível estabelecer uma conexão!");
const std::string kViewerLeft = Windows1252FromUtf8("Técnico desconectado.");
const std::string kInvalidHost = Windows1252FromUtf8("Host inválido ou não encontrado");
const std::string kSecureFailed = Windows1252FromUtf8("Conexão segura com o suporte falhou.");
} // namespace texts

} // namespace suporte
