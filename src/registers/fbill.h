#pragma once

#include "app_context.h"
#include "function_keys_desk.h"
#include "module_window.h"

#include <QList>
#include <memory>

class QLineEdit;

namespace kodrix {

// The function-key window "Funkcióbillentyűk": the texts of F2 to F12 in kodrix.ini, as
// FunctionKeysDesk keeps them.
class Tfbill : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tfbill(AppContext &context, QWidget *parent = nullptr);

public Q_SLOTS:
    void save();

private:
    template <typename F> void run(F &&command);
    QStringList typed() const;
    void render(const FunctionKeysView &view);

    AppContext &ctx_;
    std::unique_ptr<FunctionKeysDesk> desk_;
    QList<QLineEdit *> fields_;
};

} // namespace kodrix
