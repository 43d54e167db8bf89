#include "DocumentText.h"

#include "encoding/Windows1252.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

namespace suporte {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool IsWindows1252Family(const std::string& charset) {
    // Browsers read all of these as Windows-1252, and so do we.
    return charset.empty() || charset == "windows-1252" || charset == "cp1252" || charset == "iso-8859-1" ||
           charset == "latin1" || charset == "iso_8859-1" || charset == "us-ascii" || charset == "ascii";
}

// Plain text in a declared charset to Windows-1252 bytes; an unknown charset reads as Windows-1252.
std::string TextToWindows1252(std::string_view body, const std::string& charset) {
    if (IsWindows1252Family(charset))
        return std::string(body);
    if (charset == "utf-8" || charset == "utf8")
        return Windows1252FromUtf8(body);
    QStringDecoder decoder(charset.c_str());
    if (!decoder.isValid())
        return std::string(body);
    const QString text = decoder.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
    return Windows1252FromUtf8(text.toStdString());
}

bool IsBlockElement(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {
        "address",  "article", "aside",  "blockquote", "center", "dd",  "div", "dl",      "dt",
        "fieldset", "figure",  "footer", "form",       "h1",     "h2",  "h3",  "h4",      "h5",
        "h6",       "header",  "hr",     "li",         "main",   "nav", "ol",  "p",       "pre",
        "section",  "table",   "tbody",  "thead",      "tfoot",  "tr",  "ul",  "caption", "title"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

bool IsHiddenElement(std::string_view name) {
    return name == "script" || name == "style" || name == "head" || name == "noscript" || name == "template";
}

struct TextCollector {
    std::string out; // UTF-8
    bool inPre = false;

    void Break() {
        if (!out.empty() && out.back() != '\n')
            out += '\n';
    }
    void Text(std::string_view t) {
        if (inPre) {
            out.append(t);
            return;
        }
        for (const char c : t) {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
                if (!out.empty() && out.back() != ' ' && out.back() != '\n')
                    out += ' ';
            } else {
                out += c;
            }
        }
    }
    void Walk(xmlNode* node) {
        for (xmlNode* n = node; n != nullptr; n = n->next) {
            if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
                if (n->content != nullptr)
                    Text(reinterpret_cast<const char*>(n->content));
                continue;
            }
            if (n->type != XML_ELEMENT_NODE)
                continue;
            const std::string name = Lower(reinterpret_cast<const char*>(n->name));
            if (IsHiddenElement(name))
                continue;
            if (name == "br") {
                // A line break ends the line: drop the blank collapsed before it.
                if (!out.empty() && out.back() == ' ')
                    out.pop_back();
                out += '\n';
                continue;
            }
            const bool block = IsBlockElement(name);
            if (block) {
                if (!out.empty() && out.back() == ' ')
                    out.pop_back();
                Break();
            }
            const bool wasPre = inPre;
            inPre = inPre || name == "pre" || name == "textarea";
            Walk(n->children);
            inPre = wasPre;
            if (block) {
                if (!out.empty() && out.back() == ' ')
                    out.pop_back();
                Break();
            }
        }
    }
};

xmlNode* FindElement(xmlNode* node, const char* name) {
    for (xmlNode* n = node; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST name) == 0)
            return n;
        if (xmlNode* found = FindElement(n->children, name))
            return found;
    }
    return nullptr;
}

std::optional<DocumentText::Refresh> MetaRefresh(xmlNode* node) {
    for (xmlNode* n = node; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST "meta") == 0) {
            xmlChar* equiv = xmlGetProp(n, BAD_CAST "http-equiv");
            xmlChar* content = xmlGetProp(n, BAD_CAST "content");
            std::optional<DocumentText::Refresh> refresh;
            if (equiv != nullptr && content != nullptr && xmlStrcasecmp(equiv, BAD_CAST "refresh") == 0)
                refresh = ParseRefresh(reinterpret_cast<const char*>(content));
            xmlFree(equiv);
            xmlFree(content);
            if (refresh)
                return refresh;
        }
        if (auto found = MetaRefresh(n->children))
            return found;
    }
    return std::nullopt;
}

DocumentText ReadHtml(std::string_view body, const std::string& charset) {
    DocumentText result;
    const char* encoding = charset.empty() ? nullptr : charset.c_str();
    // Without a declared charset libxml2 looks for <meta charset>; failing that we want
    // Windows-1252, not its own Latin-1 default, so ask again with it.
    htmlDocPtr doc = htmlReadMemory(body.data(), static_cast<int>(body.size()), nullptr, encoding,
                                    HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (doc == nullptr && encoding != nullptr)
        doc = htmlReadMemory(body.data(), static_cast<int>(body.size()), nullptr, "windows-1252",
                             HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (doc == nullptr)
        return result;
    xmlNode* root = xmlDocGetRootElement(doc);
    result.refresh = MetaRefresh(root);
    TextCollector collector;
    xmlNode* bodyElement = FindElement(root, "body");
    collector.Walk(bodyElement != nullptr ? bodyElement->children : nullptr);
    xmlFreeDoc(doc);

    std::string_view text = collector.out;
    while (!text.empty() && (text.front() == '\n' || text.front() == ' '))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    result.text = Windows1252FromUtf8(text);
    return result;
}

} // namespace

std::string CharsetOf(std::string_view contentType) {
    const std::string lower = Lower(contentType);
    const size_t at = lower.find("charset=");
    if (at == std::string::npos)
        return {};
    std::string_view value = std::string_view(lower).substr(at + 8);
    value = value.substr(0, value.find(';'));
    value = TrimSpaces(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    return std::string(TrimSpaces(value));
}

std::optional<DocumentText::Refresh> ParseRefresh(std::string_view value) {
    value = TrimSpaces(value);
    size_t digits = 0;
    while (digits < value.size() && std::isdigit(static_cast<unsigned char>(value[digits])))
        ++digits;
    if (digits == 0 || digits > 6)
        return std::nullopt;
    DocumentText::Refresh refresh;
    refresh.seconds = std::stoi(std::string(value.substr(0, digits)));
    std::string_view rest = value.substr(digits);
    // Fractions of a second are dropped, as browsers do.
    while (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.'))
        rest.remove_prefix(1);
    rest = TrimSpaces(rest);
    if (!rest.empty() && (rest.front() == ';' || rest.front() == ','))
        rest = TrimSpaces(rest.substr(1));
    if (Lower(rest.substr(0, 4)) == "url=")
        rest = TrimSpaces(rest.substr(4));
    if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') && rest.back() == rest.front())
        rest = rest.substr(1, rest.size() - 2);
    refresh.url = std::string(rest);
    return refresh;
}

DocumentText ReadDocumentText(std::string_view contentType, std::string_view body, std::string_view refreshHeader) {
    const std::string type = Lower(TrimSpaces(contentType.substr(0, contentType.find(';'))));
    const std::string charset = CharsetOf(contentType);
    DocumentText result;
    if (type == "text/html" || type == "application/xhtml+xml")
        result = ReadHtml(body, charset);
    else
        result.text = TextToWindows1252(body, charset);
    if (!refreshHeader.empty())
        result.refresh = ParseRefresh(refreshHeader); // the header wins over the page
    return result;
}

} // namespace suporte
