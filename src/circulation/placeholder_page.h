#pragma once

#include <QWidget>

namespace kodrix::circulation {

// A page of the circulation window whose work is not in the program yet: present in its
// place, disabled.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& caption, QWidget* parent = nullptr);
};

} // namespace kodrix::circulation
