#include "WidgetText.h"

#include "encoding/Windows1252.h"

namespace suporte {

QString QStringFromWindows1252(const std::string& bytes) {
    return QString::fromStdString(Utf8FromWindows1252(bytes));
}

std::string Windows1252FromQString(const QString& text) {
    return Windows1252FromUtf8(text.toStdString());
}

QString MessageText(const std::string& bytes) {
    QString text = QStringFromWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace suporte
