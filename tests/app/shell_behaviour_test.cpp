// The window's shell: tray icon and menu, hiding, closing with its question, Enter as Tab, the
// pictures of pressed buttons. Message boxes are answered by the test.
#include "controls/OutlinedLabel.h"
#include "controls/PictureButton.h"
#include "encoding/Windows1252.h"
#include "support/WindowRig.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace suporte {

namespace {

class Shell : public ShownWindowTest {
protected:
    void EmitTray(QSystemTrayIcon::ActivationReason reason) { emit w.TrayIcon()->activated(reason); }
    // Sends a key with its text, as a keyboard would; works for any character.
    static void Key(QWidget* target, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
};

TEST_F(Shell, StartsWithEmptyFieldsGreenButtonsAndTheMenuAtRest) {
    EXPECT_TRUE(ui.EdEmpresa->text().isEmpty());
    EXPECT_TRUE(ui.EdSolicitante->text().isEmpty());
    EXPECT_TRUE(ui.MOcorrencia->toPlainText().isEmpty());
    EXPECT_TRUE(w.StatusText().empty());
    for (PictureButton* button : {ui.BConectar, ui.BOcultar, ui.BFechar}) {
        EXPECT_EQ(button->glyph().size(), QSize(77, 41)) << button->objectName().toStdString();
        EXPECT_EQ(button->size(), QSize(79, 43)) << button->objectName().toStdString();
    }
    std::vector<std::pair<QString, int>> menu;
    for (QAction* item : ui.PopupMenu1->actions())
        menu.emplace_back(item->isSeparator() ? "-" : item->text(), item->data().toInt());
    const std::vector<std::pair<QString, int>> expected = {
        {"Ocultar", 2}, {"-", 0}, {"Conectar", 0}, {"-", 0}, {"Fechar", 4}};
    EXPECT_EQ(menu, expected);
    EXPECT_EQ(w.windowTitle(), "Zizevid Dadava - Velta Zadadozi");
    EXPECT_EQ(w.TrayIcon()->toolTip(), "Velta Zizevid Dadava");
}

TEST_F(Shell, TheTrayIconComesRightAfterTheWindowsFirstPicture) {
    EXPECT_TRUE(WaitUntil([&] { return w.TrayIcon()->isVisible(); }));
}

TEST(ShellBeforeItsFirstPicture, HasNoTrayIconYetButShowsItBeforeTheWindowGoesAway) {
    WindowRig rig;
    MainWindow& w = *rig.window;
    EXPECT_FALSE(w.TrayIcon()->isVisible()); // built, never painted
    w.setVisible(true);                      // shown but not yet painted: hiding now must leave
    w.HideOrShow();                          // the icon as the way back
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.TrayIcon()->isVisible());
}

TEST_F(Shell, TrayLeftPressAndHideToggleTheWindowAndTheMenuItem) {
    EmitTray(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ui.Ocultar1->text(), "Exibir");
    EXPECT_EQ(ui.Ocultar1->data().toInt(), 3);
    EXPECT_EQ(rig.shell.terminations, 0); // hiding never ends the program

    ui.Ocultar1->trigger(); // the menu item toggles as well
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.Ocultar1->text(), "Ocultar");
    EXPECT_EQ(ui.Ocultar1->data().toInt(), 2);

    QTest::mouseClick(ui.LOcultar, Qt::LeftButton); // and so does the caption under the button
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Shell, WithoutANotificationAreaHidingMinimisesUntilATrayComes) {
    rig.notificationArea = false;
    w.HideOrShow();
    EXPECT_TRUE(w.isVisible()) << "a hidden window could not be brought back";
    EXPECT_TRUE(w.isMinimized());
    EXPECT_EQ(ui.Ocultar1->text(), "Exibir");

    // A tray host has come since: its icon brings the window back, and hiding hides.
    rig.notificationArea = true;
    EmitTray(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(ui.Ocultar1->text(), "Ocultar");
    w.HideOrShow();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ui.Ocultar1->text(), "Exibir");
}

TEST_F(Shell, TrayRightPressOpensTheMenuAlsoWhileHidden) {
    w.hide();
    EmitTray(QSystemTrayIcon::Context);
    EXPECT_TRUE(ui.PopupMenu1->isVisible());
    ui.PopupMenu1->hide();
    EmitTray(QSystemTrayIcon::DoubleClick); // any other message does nothing
    EXPECT_FALSE(ui.PopupMenu1->isVisible());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Shell, ClosingWithoutAServerEndsAtOnceWithoutAsking) {
    w.CloseWindow();
    EXPECT_TRUE(rig.shell.asked.empty());
    EXPECT_EQ(rig.shell.terminations, 1);
}

TEST_F(Shell, ClosingWithARunningServerAsksAndCancelKeepsTheWindow) {
    rig.ServerRuns(true);
    rig.shell.answers = {false};
    QTest::mouseClick(ui.LFechar, Qt::LeftButton);
    ASSERT_EQ(rig.shell.asked.size(), 1u);
    EXPECT_EQ(rig.shell.asked[0], Windows1252FromUtf8("Confirmação | Deseja Finalizar a conexão?"));
    EXPECT_EQ(rig.shell.terminations, 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Shell, OkOnCloseEndsTheConnectionThenTheProgram) {
    // Connected first, so OK disconnects: the server stops and the ticket is closed.
    ui.EdEmpresa->setText("Radio X");
    ui.EdSolicitante->setText("Ana");
    ui.MOcorrencia->setPlainText("PC lento");
    ui.Conectar1->trigger();
    rig.ServerRuns(true);
    rig.launcher.starts.clear();
    ui.Fechar1->trigger();
    EXPECT_EQ(rig.shell.asked.size(), 1u);
    ASSERT_EQ(rig.launcher.starts.size(), 1u);
    EXPECT_EQ(rig.launcher.starts[0].arguments, std::vector<std::string>{"-kill"});
    EXPECT_EQ(ui.LConectar->caption(), "Conectar");
    // The program ends once the ticket posted just before is closed at the desk.
    ASSERT_TRUE(WaitUntil([&] { return rig.shell.terminations == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return rig.desk.Tickets().at(0).toObject().value("state") == "closed"; }));
}

TEST_F(Shell, OkOnCloseWithAnIdleWindowStopsAServerLeftRunning) {
    rig.ServerRuns(true); // a server left by an earlier instance
    w.CloseWindow();
    EXPECT_EQ(rig.shell.asked.size(), 1u);
    EXPECT_TRUE(rig.shell.shown.empty()); // no connection is started on the way out
    ASSERT_EQ(rig.launcher.starts.size(), 1u);
    EXPECT_EQ(rig.launcher.starts[0].arguments, std::vector<std::string>{"-kill"});
    EXPECT_EQ(rig.shell.terminations, 1);
}

TEST_F(Shell, EnterMovesThroughTheFieldsAndNeverAddsALine) {
    w.activateWindow();
    ui.EdEmpresa->setFocus();
    Key(ui.EdEmpresa, Qt::Key_A, "A");
    Key(ui.EdEmpresa, Qt::Key_Return, "\r");
    EXPECT_EQ(QApplication::focusWidget(), ui.EdSolicitante);
    Key(ui.EdSolicitante, Qt::Key_Atilde, QString::fromUtf8("ã"));
    Key(ui.EdSolicitante, Qt::Key_Enter, "\r");
    EXPECT_EQ(QApplication::focusWidget(), ui.MOcorrencia);
    Key(ui.MOcorrencia, Qt::Key_X, "x");
    Key(ui.MOcorrencia, Qt::Key_Return, "\r");
    EXPECT_EQ(ui.EdEmpresa->text(), "A");
    EXPECT_EQ(ui.EdSolicitante->text(), QString::fromUtf8("ã"));
    EXPECT_EQ(ui.MOcorrencia->toPlainText(), "x");
    EXPECT_NE(QApplication::focusWidget(), ui.MOcorrencia);
}

TEST_F(Shell, TheProblemTextTravelsAsTyped) {
    w.activateWindow();
    ui.MOcorrencia->setFocus();
    // A non-breaking space stays one; a pasted line break becomes a Windows one.
    for (const QString& typed : {QString("PC"), QString(QChar(0x00A0)), QString::fromUtf8("lentão!")})
        for (const QChar c : typed)
            Key(ui.MOcorrencia, Qt::Key_unknown, QString(c));
    ui.MOcorrencia->insertPlainText("\nsegunda linha");
    EXPECT_EQ(w.ProblemText(), "PC\xA0lent\xE3o!\r\nsegunda linha");
}

TEST_F(Shell, PressedButtonsShowThePressedPicture) {
    const QPoint oval(38, 20);
    QTest::mousePress(ui.BOcultar, Qt::LeftButton, {}, oval);
    EXPECT_EQ(ui.BOcultar->size(), QSize(82, 47));
    EXPECT_EQ(ui.BOcultar->pos(), QPoint(268, 303));
    QTest::mouseRelease(ui.BOcultar, Qt::LeftButton, {}, oval);
    EXPECT_EQ(ui.BOcultar->size(), QSize(79, 43));

    // A click on "Conectar" that stops early leaves the pressed picture until the next change.
    QTest::mouseClick(ui.BConectar, Qt::LeftButton, {}, oval);
    EXPECT_EQ(rig.shell.shown.size(), 1u);
    EXPECT_EQ(ui.BConectar->glyph().size(), QSize(80, 45));
}

} // namespace

} // namespace suporte
