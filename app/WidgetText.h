#pragma once

#include <QString>
#include <string>

namespace suporte {

// The program's texts are Windows-1252 bytes; widgets speak Unicode. These are the only crossings.
QString QStringFromWindows1252(const std::string& bytes);
std::string Windows1252FromQString(const QString& text);
// A message box text: its "\r" line breaks become real line breaks.
QString MessageText(const std::string& bytes);

} // namespace suporte
