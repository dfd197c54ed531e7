#include "placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kodrix::circulation {

PlaceholderPage::PlaceholderPage(const QString &caption, QWidget *parent) : QWidget(parent) {
    setObjectName(caption);
    auto *note = new QLabel(QStringLiteral("Ez a lap még nem használható."), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addStretch();
    setEnabled(false);
}

} // namespace kodrix::circulation
