// The real message boxes: every button a librarian reads is Hungarian.
#include "qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace kodrix;

namespace {

// Runs a call that shows a box, and gives the captions of the box's buttons; the box is
// closed through its escape button.
QStringList buttonsOf(const std::function<void()> &call) {
    QStringList captions;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        for (QAbstractButton *b : box->buttons())
            captions.append(b->text());
        // A box without an escape button is answered by its first one.
        QAbstractButton *leave =
            box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        leave->click();
    });
    poll.start(10);
    call();
    captions.sort();
    return captions;
}

TEST(QtDialogsTest, EveryBoxHasHungarianButtons) {
    QtDialogs dialogs;
    const struct {
        const char *box;
        std::function<void()> call;
        QStringList buttons; // sorted
    } cases[] = {
        {"message", [&] { dialogs.message(QStringLiteral("Kész")); }, {"OK"}},
        {"error", [&] { dialogs.error(QStringLiteral("Hiba")); }, {"OK"}},
        {"confirmDelete", [&] { dialogs.confirmDelete(msg::kDeleteQuestion); }, {"&Igen", "&Nem"}},
        {"ask", [&] { dialogs.ask(QStringLiteral("Folytatja?"), false); }, {"&Igen", "&Nem"}},
        {"ask with cancel",
         [&] { dialogs.ask(QStringLiteral("Menti?"), true); },
         {"&Igen", "&Mégsem", "&Nem"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(buttonsOf(c.call), c.buttons) << c.box;
}

} // namespace
