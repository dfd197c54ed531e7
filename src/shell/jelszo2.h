#pragma once

#include "login_window.h"

namespace kodrix {

// The password-change dialog "Jelszó megváltoztatása".
class Tjelszo2 : public LoginWindow {
    Q_OBJECT
public:
    explicit Tjelszo2(AppContext &context, QWidget *parent = nullptr);

    QLineEdit *oldField() const { return old_; }
    QLineEdit *newField() const { return new_; }
    QLineEdit *repeatField() const { return repeat_; }

    void accept() override;

private:
    QLineEdit *old_;
    QLineEdit *new_;
    QLineEdit *repeat_;
};

} // namespace kodrix
