#pragma once

#include "circulation_page.h"
#include "reader_record.h"

#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace Ui {
class RegistrationPage;
}

namespace kodrix::circulation {

class Registration;

// The "&Beiratkozás" page: reader search, the reader form and its commands. The work is done
// by Registration; the page shows the shown reader and hands on what is typed.
class RegistrationPage : public CirculationPage {
    Q_OBJECT
public:
    RegistrationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                     QWidget *parent = nullptr);
    ~RegistrationPage() override;

    // Fills the lists, reads the settings and shows the count, as the window opens.
    void start();

    Registration &logic() const { return *logic_; }
    // The form field of a column (a line, a list, a check box), or the search widgets by name.
    QWidget *field(const QString &name) const override;
    QComboBox *searchChoice() const;
    QLineEdit *searchField() const;
    // What the form shows now, as typed.
    ReaderForm typedForm() const;
    // Typing on the form not saved yet; saving it when the window closes (false when a check
    // refused it and said so).
    bool hasUnsavedEdits() const { return edited_; }
    bool saveForClose();

public Q_SLOTS:
    void searchReader();
    void previousReader();
    void nextReader();
    void newReader();
    void saveReader();
    void printReader();
    void registerReader();
    void deleteReader();
    void registerAv();
    void generateEmailList();
    void showHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showForm(const ReaderForm &form);
    void readerChanged();
    void readerShown();
    void fieldLeft(const QString &column);
    void avClicked();
    void makeWorkplaceText();
    void refreshCount();
    void setText(const QString &column, const QString &text);
    QString text(const QString &column) const;
    void focusField(const QString &column);
    void markChanged();

    std::unique_ptr<Ui::RegistrationPage> ui;
    std::unique_ptr<Registration> logic_;
    QWidget *workplace_ = nullptr;
    bool filling_ = false;
    bool edited_ = false;
};

} // namespace kodrix::circulation
