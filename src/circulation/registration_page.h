#pragma once

#include "circulation_page.h"
#include "registration_desk.h"

#include <memory>

namespace Ui {
class RegistrationPage;
}

namespace kodrix::circulation {

// The "&Beiratkozás" page: reader search, the reader form and its commands. The page shows
// what RegistrationDesk says and hands it what is typed and pressed.
class RegistrationPage : public CirculationPage {
    Q_OBJECT
public:
    RegistrationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                     QWidget *parent = nullptr);
    ~RegistrationPage() override;

    // Fills the lists, reads the settings and shows the count, as the window opens.
    void start();

    // The form field of a column (a line, a list, a check box), or another widget by name.
    QWidget *field(const QString &name) const override;
    // Typing on the form not saved yet; saving it when the window closes (false when a check
    // refused it and said so).
    bool hasUnsavedEdits() const { return desk_->hasUnsavedEdits(); }
    bool saveForClose();

public Q_SLOTS:
    void searchReader();
    void previousReader();
    void nextReader();
    void newReader();
    void saveReader();
    void printReader();
    // "Olvasójegy": the shown reader's card with the barcode.
    void printReaderCard();
    void registerReader();
    void deleteReader();
    void registerAv();
    void generateEmailList();
    void showHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Hands the desk what is typed, runs the command inside the guard and shows the result.
    template <typename F> void run(F &&command);
    RegistrationInput typed() const;
    void render(const RegistrationView &view);
    void readerChanged();
    void readerShown();
    void formEdited();
    void avClicked();
    void fillLists(const RegistrationDesk::Lists &lists);
    void makeWorkplaceText();
    void openCard(const QStringList &lines);
    QString text(const QString &column) const;
    void setText(const QString &column, const QString &text);

    std::unique_ptr<Ui::RegistrationPage> ui;
    std::unique_ptr<RegistrationDesk> desk_;
    QWidget *workplace_ = nullptr;
    bool rendering_ = false;
};

} // namespace kodrix::circulation
