#pragma once

#include "login_window.h"

namespace kodrix {

// The password-change dialog "Jelszó megváltoztatása".
class Tjelszo2 : public LoginWindow {
    Q_OBJECT
public:
    explicit Tjelszo2(AppContext &context, QWidget *parent = nullptr);

    void accept() override;

private:
    QLineEdit *old_;
    QLineEdit *new_;
    QLineEdit *repeat_;
};

} // namespace kodrix
