/*
 * Builds the about window once, in the constructor: a bold, enlarged program name, the version
 * compiled in as KODRIX_VERSION, the connection's database name and a close button. Nothing in it
 * changes afterwards.
 */
#include "nevjegy.h"

#include "database.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kodrix {

Tnevjegy::Tnevjegy(AppContext &context, QWidget *parent) : ModuleWindow(parent) {
    setWindowTitle(QStringLiteral("Névjegy"));
    setObjectName(QStringLiteral("Tnevjegy"));
    auto *layout = new QVBoxLayout(this);
    auto *name =
        new QLabel(QStringLiteral("Kodrix egyfelhasználós integrált könyvtári rendszer"), this);
    QFont big = name->font();
    big.setBold(true);
    // The name is 1.3 times the label's font size, e.g. 9 pt becomes 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    name->setFont(big);
    auto *version =
        new QLabel(QStringLiteral("Verzió: %1").arg(QStringLiteral(KODRIX_VERSION)), this);
    version->setObjectName(QStringLiteral("version"));
    auto *database =
        new QLabel(QStringLiteral("Adatbázis: %1").arg(context.db.connectionSpec().database), this);
    database->setObjectName(QStringLiteral("database"));
    // The database text can be selected with mouse or keyboard, so it can be copied.
    database->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *close = new QPushButton(QStringLiteral(" Bezár"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // As the default button and the window's focus proxy, the close button takes the focus, and
    // Enter closes the window.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(database);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignRight);
    setFocusProxy(close);
}

} // namespace kodrix
