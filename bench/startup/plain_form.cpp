// The form a developer would have written without the skin: the same title and size, the three
// captions, the two fields, the memo and one push button, no artwork. Shown, painted once, ended.
// The client's start-up is measured against this.
#include "app/QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {
class PlainForm final : public QWidget {
public:
    PlainForm() {
        setWindowTitle("Zizevid Dadava - Velta Zadadozi");
        resize(600, 414);
        Place(new QLabel("Informe aqui o nome da empresa: ", this), 230, 88, 160, 13);
        Place(new QLineEdit(this), 230, 104, 315, 21);
        Place(new QLabel("Informe aqui seu nome:", this), 230, 128, 110, 13);
        Place(new QLineEdit(this), 230, 144, 315, 21);
        Place(new QLabel("Descreva aqui seu problema: ", this), 230, 168, 141, 13);
        Place(new QPlainTextEdit(this), 230, 184, 315, 46);
        Place(new QPushButton("Conectar", this), 57, 303, 79, 43);
    }

private:
    static void Place(QWidget* child, int left, int top, int width, int height) {
        child->setGeometry(left, top, width, height);
    }
};
} // namespace

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PlainForm form;
    suporte::QuitAfterFirstPaint quit;
    form.installEventFilter(&quit);
    form.show();
    return QApplication::exec();
}
