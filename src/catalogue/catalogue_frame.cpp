/*
 * Builds the pieces the cataloguing windows share: a header strip with the record number and the
 * logged-in librarian, a frameless scroll wrapper for a page, and capital-letter typing for a line
 * edit.
 */
#include "catalogue_frame.h"

#include "session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace kodrix {

QHBoxLayout *recordHeader(AppContext &ctx, QWidget *window, QLineEdit **idField) {
    auto *id = new QLineEdit(window);
    id->setReadOnly(true);
    id->setObjectName(QStringLiteral("id"));
    auto *loggedIn = new QLineEdit(ctx.session.shownLibrarian(), window);
    // The librarian field follows login changes. The lambda captures ctx by reference, so ctx must
    // outlive the field.
    QObject::connect(ctx.session.events.get(), &SessionEvents::loginChanged, loggedIn,
                     [&ctx, loggedIn] { loggedIn->setText(ctx.session.shownLibrarian()); });
    loggedIn->setReadOnly(true);
    loggedIn->setObjectName(QStringLiteral("bejelentkezve"));
    auto *idLabel = new QLabel(QStringLiteral("Sorszám:"), window);
    idLabel->setBuddy(id);
    auto *loggedLabel = new QLabel(QStringLiteral("Bejelentkezve:"), window);
    loggedLabel->setBuddy(loggedIn);
    auto *top = new QHBoxLayout;
    top->addWidget(idLabel);
    top->addWidget(id);
    top->addSpacing(24);
    top->addWidget(loggedLabel);
    top->addWidget(loggedIn);
    top->addStretch();
    *idField = id;
    return top;
}

QScrollArea *scrolled(QWidget *page) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

void typeInCapitals(QLineEdit *field) {
    // Only user edits (textEdited) are turned to capitals, so text set by code is left as it is.
    // The cursor position is restored because setText moves it to the end.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString &t) {
        const int at = field->cursorPosition();
        field->setText(t.toUpper());
        field->setCursorPosition(at);
    });
}

} // namespace kodrix
