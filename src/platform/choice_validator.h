#pragma once

#include <QStringList>
#include <QValidator>

namespace kodrix {

// A typed field that takes one of a fixed list of choices: only the beginning of a choice can be
// typed, and leaving the field completes it to the first choice it begins (the first choice of
// all when the field is empty).
class ChoiceValidator : public QValidator {
public:
    ChoiceValidator(QStringList choices, QObject *parent)
        : QValidator(parent), choices_(std::move(choices)) {}

    State validate(QString &input, int &) const override {
        if (choices_.contains(input)) return Acceptable;
        for (const QString &choice : choices_)
            if (choice.startsWith(input, Qt::CaseInsensitive)) return Intermediate;
        return Invalid;
    }

    void fixup(QString &input) const override {
        for (const QString &choice : choices_)
            if (choice.startsWith(input, Qt::CaseInsensitive)) {
                input = choice;
                return;
            }
    }

private:
    QStringList choices_;
};

} // namespace kodrix
