#pragma once

// The main window's components as the tests reach them: found under their layout names, the
// way a user's script or an accessibility tool would, not through the window's internals.
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "controls/PictureView.h"
#include "controls/ShapedWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace suporte {

template <typename T> T* FindComponent(const QWidget& window, const char* name) {
    if (auto* found = window.findChild<T*>(QString::fromLatin1(name)))
        return found;
    throw std::logic_error(std::string("the window has no component named ") + name);
}

struct WindowParts {
    explicit WindowParts(const QWidget& w) : window(w) {}

    const QWidget& window;
    ShapedWindow* skin = FindComponent<ShapedWindow>(window, "skin");
    PictureView* ImageDownGreen = FindComponent<PictureView>(window, "ImageDownGreen");
    PictureView* ImageUpGreen = FindComponent<PictureView>(window, "ImageUpGreen");
    PictureView* ImageDownRed = FindComponent<PictureView>(window, "ImageDownRed");
    PictureView* ImageLogo = FindComponent<PictureView>(window, "ImageLogo");
    OutlinedLabel* LConectar = FindComponent<OutlinedLabel>(window, "LConectar");
    OutlinedLabel* LOcultar = FindComponent<OutlinedLabel>(window, "LOcultar");
    OutlinedLabel* LFechar = FindComponent<OutlinedLabel>(window, "LFechar");
    QLabel* Label1 = FindComponent<QLabel>(window, "Label1");
    QLabel* Label2 = FindComponent<QLabel>(window, "Label2");
    QLabel* Label3 = FindComponent<QLabel>(window, "Label3");
    QLabel* LStatus = FindComponent<QLabel>(window, "LStatus");
    PictureButton* BConectar = FindComponent<PictureButton>(window, "BConectar");
    PictureButton* BOcultar = FindComponent<PictureButton>(window, "BOcultar");
    PictureButton* BFechar = FindComponent<PictureButton>(window, "BFechar");
    QLineEdit* EdEmpresa = FindComponent<QLineEdit>(window, "EdEmpresa");
    QLineEdit* EdSolicitante = FindComponent<QLineEdit>(window, "EdSolicitante");
    QPlainTextEdit* MOcorrencia = FindComponent<QPlainTextEdit>(window, "MOcorrencia");
    QMenu* PopupMenu1 = FindComponent<QMenu>(window, "PopupMenu1");
    QAction* Ocultar1 = FindComponent<QAction>(window, "Ocultar1");
    QAction* Conectar1 = FindComponent<QAction>(window, "Conectar1");
    QAction* Fechar1 = FindComponent<QAction>(window, "Fechar1");
};

} // namespace suporte
