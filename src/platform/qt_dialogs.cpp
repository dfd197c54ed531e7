/*
 * Implements Dialogs with modal message boxes, the chooser and file dialogs, all parented to
 * parent_. The buttons are added by hand with fixed Hungarian labels, so they do not follow Qt's
 * translations. Each box sets its default and its Escape button on purpose. Deletion and
 * confirmWith default to the refusing button, while ask defaults to "Igen".
 */
#include "qt_dialogs.h"

#include "valaszt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace kodrix {

namespace {

// Falls back to "Kodrix" when no display name is set.
QString title() {
    const QString t = QApplication::applicationDisplayName();
    return t.isEmpty() ? QStringLiteral("Kodrix") : t;
}

} // namespace

QString filterSuffix(const QString &filter) {
    // Takes the first "*.ext" of the filter: "Text (*.txt *.csv)" gives "txt". "All (*)" and "*.*"
    // give an empty suffix, since at least one word character must follow the dot.
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
    const auto m = firstPattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

// A notice with its one "OK" button, whatever language Qt's own buttons speak.
void notice(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    QMessageBox box(icon, title(), text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape is routed to OK as well, so the notice has only one way out.
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void QtDialogs::message(const QString &text) {
    notice(parent_, QMessageBox::Information, text);
}

void QtDialogs::error(const QString &text) {
    notice(parent_, QMessageBox::Critical, text);
}

bool QtDialogs::confirmDelete(const QString &question) {
    QMessageBox box(QMessageBox::Question, title(), question, QMessageBox::NoButton, parent_);
    QPushButton *yes = box.addButton(QStringLiteral("&Igen"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nem"), QMessageBox::NoRole);
    // Enter and Escape both land on "Nem", so deletion needs an explicit click on "Igen".
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

Dialogs::Answer QtDialogs::ask(const QString &text, bool withCancel) {
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent_);
    QPushButton *yes = box.addButton(QStringLiteral("&Igen"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nem"), QMessageBox::NoRole);
    QPushButton *cancel =
        withCancel ? box.addButton(QStringLiteral("&Mégsem"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    // Escape means "Mégsem" when it is offered, otherwise "Nem".
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no) return Answer::No;
    // Any outcome that is neither "Igen" nor "Nem" becomes Cancel when a cancel button was
    // offered, and No otherwise.
    return withCancel ? Answer::Cancel : Answer::No;
}

bool QtDialogs::confirmWith(const QString &text, const QString &accept, const QString &reject) {
    QMessageBox box(QMessageBox::Information, title(), text, QMessageBox::NoButton, parent_);
    QPushButton *yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int QtDialogs::choose(const QString &caption, const QString &prompt, const QStringList &items) {
    Tvalaszto chooser(caption, prompt, items, parent_);
    // A rejected chooser gives -1. Otherwise the result is the chooser's own chosen() index.
    return chooser.exec() == QDialog::Accepted ? chooser.chosen() : -1;
}

QString QtDialogs::openFileName(const QString &caption, const QString &dir, const QString &filter) {
    return QFileDialog::getOpenFileName(parent_, caption, dir, filter);
}

QString QtDialogs::saveFileName(const QString &caption, const QString &dir, const QString &filter) {
    // The dialog adds the chosen type's extension itself, before it asks about overwriting.
    QFileDialog dialog(parent_, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix starts from the preselected filter. The connection below follows later changes of
    // type; it belongs to the dialog and ends with it.
    dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &chosen) { dialog.setDefaultSuffix(filterSuffix(chosen)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string when no file was selected.
    return dialog.selectedFiles().value(0);
}

} // namespace kodrix
