// The ticket service's wire format: form encoding, request URLs and bodies, reading answers.
#include "connection/FormEncoding.h"
#include "connection/TicketAnswer.h"
#include "connection/TicketRequest.h"
#include "encoding/Windows1252.h"

#include <gtest/gtest.h>

namespace suporte {

// Readable failure output: gtest finds this by the type's own namespace.
std::ostream& operator<<(std::ostream& out, const AnswerStep& step) {
    return out << "{" << static_cast<int>(step.action) << ", \"" << step.text << "\"}";
}

namespace {

using namespace std::string_literals;

struct EncodingCase {
    std::string text;
    std::string encoded;
};

TEST(FormEncoding, EncodesEachByteByItsClass) {
    const EncodingCase cases[] = {
        {"", ""},
        {"PC lento", "PC+lento"},
        {Windows1252FromUtf8("Rádio X"), "R%E1dio+X"},
        {"a&b=c+d%e", "a%26b%3Dc%2Bd%25e"},
        {"~/?#", "%7E%2F%3F%23"},
        {"linha 1\r\nlinha 2", "linha+1%0D%0Alinha+2"},
        {"!$'()*-.@_", "!$'()*-.@_"},
        {"AZaz09", "AZaz09"},
        {"\x80\xFF\x7F\x01", "%80%FF%7F%01"},
        {",:;\"<>", "%2C%3A%3B%22%3C%3E"},
        {"antes\0depois"s, "antes"}, // the text ends at its first zero byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormEncode(c.text), c.encoded) << "text: " << c.text;
}

TEST(FormEncoding, IsAtMostThreeTimesTheInput) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_LE(FormEncode(all).size(), all.size() * 3);
}

TEST(TicketRequest, BodyCarriesTheFourFieldsEncodedAndUntrimmed) {
    EXPECT_EQ(NewTicketBody({Windows1252FromUtf8("Rádio X"), "Ana", "PC lento", "pc01.rede"}),
              "Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina=pc01.rede");
    EXPECT_EQ(NewTicketBody({"", " Ana ", "a\r\nb", Windows1252FromUtf8("Host inválido ou não encontrado")}),
              "Radio=&Solicitante=+Ana+&Descricao=a%0D%0Ab&Maquina=Host+inv%E1lido+ou+n%E3o+encontrado");
}

TEST(TicketRequest, UrlsOfTheThreeKinds) {
    const std::string base = "http://127.0.0.1:18080/suporte/";
    struct Case {
        TicketKind kind;
        std::string ticketId;
        std::string url;
    } const cases[] = {
        {TicketKind::NewTicket, "ID=7", base + "chamado.aspx"},
        {TicketKind::Status, "ID=4711", base + "lista.aspx?ID=4711"},
        {TicketKind::Close, "ID=4711", base + "lista.aspx?ID=4711&Acao=1"},
        {TicketKind::Status, "ID", base + "lista.aspx?ID"},
        {TicketKind::Close, "", base + "lista.aspx?&Acao=1"},
        // Bytes that would end the query or break the request line are escaped; "=" and "&" stay.
        {TicketKind::Status, "ID=1 2\r\n", base + "lista.aspx?ID=1%202%0D%0A"},
        {TicketKind::Status, "ID=\xE1&x=1", base + "lista.aspx?ID=%E1&x=1"},
        {TicketKind::Close, "ID=1#2", base + "lista.aspx?ID=1%232&Acao=1"},
        {TicketKind::Close, "ID=#", base + "lista.aspx?ID=%23&Acao=1"},
        {TicketKind::Status, std::string("ID=\0\t\x7F\xFF", 7), base + "lista.aspx?ID=%00%09%7F%FF"},
        {TicketKind::Close, "ID=1%2&a=b?c/d", base + "lista.aspx?ID=1%2&a=b?c/d&Acao=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicketUrl(base, c.kind, c.ticketId), c.url) << "ticket id: " << c.ticketId;
}

TEST(TicketRequest, HeaderTextIsTheServiceOwn) {
    EXPECT_EQ(kTicketHeaderText, "Content-type: application/x-www-form-urlencoded\n\r");
}

using A = AnswerStep::Action;

struct AnswerCase {
    std::string body;
    std::vector<AnswerStep> steps;
};

TEST(TicketAnswer, ActsOnEachAnswerInOrder) {
    const std::string waiting = Windows1252FromUtf8("Conexão estabelecida, aguardando resposta!");
    const AnswerCase cases[] = {
        {"ID=4711", {{A::StoreTicketId, "ID=4711"}, {A::SetStatus, waiting}, {A::RequestStatus, ""}}},
        {"ID", {{A::StoreTicketId, "ID"}, {A::SetStatus, waiting}, {A::RequestStatus, ""}}},
        {"ERRO", {{A::SetStatus, "Erro ao conectar, tente novamente"}, {A::RequestClose, ""}}},
        {"ERRO: falhou", {{A::SetStatus, "Erro ao conectar, tente novamente"}, {A::RequestClose, ""}}},
        {"1tecnico.example:5500", {{A::ConnectViewer, "tecnico.example:5500"}, {A::NavigateBlank, ""}}},
        {"1", {{A::ConnectViewer, ""}, {A::NavigateBlank, ""}}},
        // The rest holds at most as many bytes as the trimmed answer: one trailing byte stays.
        {"1host:5500\r\n", {{A::ConnectViewer, "host:5500\r"}, {A::NavigateBlank, ""}}},
        {"2Atendimento encerrado",
         {{A::ToggleConnection, ""}, {A::NavigateBlank, ""}, {A::SetStatus, "Atendimento encerrado"}}},
        {"0Aguardando", {{A::SetStatus, "Aguardando"}}},
        {"Xqualquer", {{A::SetStatus, "qualquer"}}},
        {"", {}},
        {"  \r\n\t", {}},
        // Classified by the raw first byte, not by the trimmed text.
        {" 1host:5500", {{A::SetStatus, "1host:5500"}}},
        {"E", {{A::SetStatus, ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadTicketAnswer(c.body), c.steps) << "answer: \"" << c.body << "\"";
}

} // namespace

} // namespace suporte
