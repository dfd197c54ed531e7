#pragma once

#include "circulation_page.h"
#include "lending_view.h"
#include "loan_model.h"
#include "reader_search.h"

#include <memory>

class QModelIndex;
class QTimer;

namespace Ui {
class LendingPage;
}

namespace kodrix::circulation {

class LendingDesk;

// The "K&ölcsönzés" page: the reader, document and loans panels. The work is done by
// LendingDesk; the page shows its view and hands on what is typed and pressed.
class LendingPage : public CirculationPage {
    Q_OBJECT
public:
    LendingPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                QWidget *parent = nullptr);
    ~LendingPage() override;

    // Reads the settings, as the window opens.
    void start();
    // The shown reader is shown again with his loans.
    void enter() override;

    // Reservation notices handed to the mail server and not answered yet.
    int noticesSending() const { return noticesSending_; }

public Q_SLOTS:
    void searchReader();
    void previousReader();
    void nextReader();
    void pay();
    void showHelp();
    void printReceipt();
    void findDocument();
    void previousCopy();
    void nextCopy();
    void saveNote();
    void lend();
    void renew();
    void giveBack();
    void returnAll();
    void renewAll();
    void addToPostalBook();
    void printParcelLabel();

private:
    void render() override;
    void render(const LendingView &view);
    // The reader panel, also when another page changed the reader.
    void renderReader(const LendingView &view);
    // What is typed and chosen in the reader and document panels.
    SearchBy readerBy() const;
    QString readerField() const;
    DocumentBy documentBy() const;
    void loanChosen(const QModelIndex &index);
    void setAsideClicked(bool on);
    void sendNotice(const ReservationNotice::Notice &notice);
    // The cursor waits in the document field for the next scan.
    void awaitScan();

    std::unique_ptr<Ui::LendingPage> ui;
    std::unique_ptr<LendingDesk> desk_;
    LoanModel *model_ = nullptr;
    QTimer *blink_ = nullptr;
    int shownRevision_ = -1;
    int shownLoans_ = -1;
    int returnPause_ = 0; // counts the returns, so that only the last one's timer ends the pause
    bool rendering_ = false;
    int noticesSending_ = 0;
};

} // namespace kodrix::circulation
