#pragma once

// The client's icon in the tray host (trayer) and the menu it opens, used with real presses.
#include "XScreen.h"
#include "Xdotool.h"

#include <QPoint>
#include <QStringList>
#include <optional>

namespace suporte {

class TrayIcon {
public:
    TrayIcon(XScreen& screen, Xdotool& input) : screen_(screen), input_(input) {}

    // Only our icon sits in the tray, and trayer sizes its panel to what it holds.
    std::optional<QPoint> Centre();
    bool Press(int button);
    // Opens the menu with a right press; the menu must appear where the pointer is (the toolkit
    // keeps it on screen, so at a screen corner it opens up and to the left, touching it).
    std::optional<WindowId> OpenMenu();
    // Opens the menu and picks an item by keyboard, as the menu's own navigation reaches them:
    // {"Down"} "Ocultar"/"Exibir", {"Down", "Down"} "Conectar"/"Desconectar", {"Up"} "Fechar".
    bool Choose(const QStringList& keys);

private:
    XScreen& screen_;
    Xdotool& input_;
    int pressOffset_ = 4;
};

} // namespace suporte
