#pragma once

#include <QApplication>
#include <QFont>

namespace suporte {

// The application's font replaced for as long as this lives, then given back. Qt's text widgets
// lay out their empty text once with the application's font before they take their own; with the
// font they will use as the application's meanwhile, that first layout loads no font engine that
// nothing shows. Once set, even back to the same font, the application's font no longer follows a
// change of the desktop's font.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font) : saved_(QApplication::font()) { QApplication::setFont(font); }
    ~ScopedApplicationFont() { QApplication::setFont(saved_); }
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont saved_;
};

} // namespace suporte
