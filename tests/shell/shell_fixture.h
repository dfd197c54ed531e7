#pragma once

#include "fomenu.h"
#include "named_child.h"
#include "startup.h"
#include "test_database.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest/QTest>

namespace kodrix::test {

// The main window on a fresh database, with every built module registered, as the program
// starts it.
class ShellTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        window = std::make_unique<Tfomenu>(db, dialogs, clock, scratchDir(), scratchDir());
        registerModules(*window);
        window->show();
    }
    void TearDown() override {
        window.reset();
        DbTest::TearDown();
    }

    // The command groups shown (the list of open windows, always there, left out).
    QStringList visibleGroups() const {
        QStringList out;
        for (QAction *a : window->menuBar()->actions())
            if (a->isVisible() && a->menu()->objectName() != QLatin1String("windowsMenu"))
                out.append(plainCaption(a->text()));
        return out;
    }

    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Opens a window through its menu command and returns the new instance.
    template <typename W> W *open(const QString &command) {
        window->action(command)->trigger();
        settle();
        return qobject_cast<W *>(window->session().windows.value(command).data());
    }

    // The main window's area that holds the module windows.
    QMdiArea *workArea() const { return namedChild<QMdiArea>(window.get(), "workArea"); }

    template <typename W> QList<W *> openWindows() const {
        QList<W *> out;
        for (QMdiSubWindow *s : workArea()->subWindowList())
            if (auto *w = qobject_cast<W *>(s->widget())) out.append(w);
        return out;
    }

    // Types text into a widget as key presses, accented letters included.
    static void typeText(QWidget *widget, const QString &text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The child of `parent` named `name`, which must be there.
    template <typename T> static T *namedChild(const QObject *parent, const char *name) {
        return test::namedChild<T>(parent, name);
    }
    template <typename T> static T *namedChild(const QObject *parent, const QString &name) {
        return test::namedChild<T>(parent, name);
    }

    // Clicks the push button named `name` in `parent`, which must be there and enabled.
    static void press(QWidget *parent, const char *name) {
        QPushButton *b = namedChild<QPushButton>(parent, name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }

    // Clicks the push button captioned `caption` in `parent`, which must be there and enabled.
    static void pressButton(QWidget *parent, const QString &caption) {
        QPushButton *b = button(parent, caption);
        ASSERT_TRUE(b) << caption.toStdString();
        ASSERT_TRUE(b->isEnabled()) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }

    // Closes `w` with `answer` ready for the question it may ask about unsaved changes.
    void closeAnswering(QWidget *w, Dialogs::Answer answer) {
        dialogs.answers = {answer};
        w->close();
        settle();
    }

    // The push button whose caption, without its accelerator mark, is `caption`.
    static QPushButton *button(QWidget *parent, const QString &caption) {
        for (QPushButton *b : parent->findChildren<QPushButton *>())
            if (plainCaption(b->text()) == caption) return b;
        return nullptr;
    }

    std::unique_ptr<Tfomenu> window;
};

} // namespace kodrix::test
