#pragma once

#include "login_window.h"

namespace kodrix {

// The login dialog "Bejelentkezés".
class Tjelszo1 : public LoginWindow {
    Q_OBJECT
public:
    explicit Tjelszo1(AppContext &context, QWidget *parent = nullptr);

    void accept() override;

private:
    QLineEdit *id_;
    QLineEdit *password_;
};

} // namespace kodrix
