// A field of fixed choices: only a choice's beginning can be typed, and leaving completes it.
#include "choice_validator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kodrix;

namespace {

TEST(ChoiceValidator, TakesOnlyTheBeginningOfAChoiceAndCompletesIt) {
    const QStringList types = {"Könyv", "AV", "Multimédia", "Hangzó", "E-könyv", "Egyéb"};
    QComboBox field;
    field.setEditable(true);
    field.addItems(types);
    field.lineEdit()->setValidator(new ChoiceValidator(types, &field));
    struct Case {
        QString typed, shown, left;
    };
    const Case cases[] = {
        {"Gyuri", "", "Könyv"}, // nothing of a name gets in; empty becomes the first
        {"av", "av", "AV"},         {"e-k", "e-k", "E-könyv"}, {"Egyx", "Egy", "Egyéb"},
        {"Hang", "Hang", "Hangzó"}, {"AV", "AV", "AV"},
    };
    for (const Case &c : cases) {
        field.lineEdit()->clear();
        QTest::keyClicks(field.lineEdit(), c.typed);
        EXPECT_EQ(field.lineEdit()->text(), c.shown) << c.typed.toStdString();
        QString left = field.lineEdit()->text();
        int at = 0;
        if (field.lineEdit()->validator()->validate(left, at) != QValidator::Acceptable)
            field.lineEdit()->validator()->fixup(left);
        EXPECT_EQ(left, c.left) << c.typed.toStdString();
    }
}

} // namespace
