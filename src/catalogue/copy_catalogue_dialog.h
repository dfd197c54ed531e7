#pragma once

#include "catalogue_servers.h"
#include "row_model.h"

#include <QDialog>
#include <QPointer>
#include <QThread>
#include <atomic>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kodrix {

class Dialogs;
class Grid;

// One search of a catalogue on a thread of its own; deletes itself when done.
class CopySearchJob : public QThread {
    Q_OBJECT
public:
    CopySearchJob(CatalogueServer server, CopySearchBy by, QString text, int timeoutSeconds);
    // Searches still running, abandoned ones included.
    static int running() { return running_; }

Q_SIGNALS:
    void found(const kodrix::CopySearchResult &result);

protected:
    void run() override;

private:
    CatalogueServer server_;
    CopySearchBy by_;
    QString text_;
    int timeout_;
    static std::atomic<int> running_;
};

// "Letöltés katalógusból": a catalogue of the server list, the criterion and the text; the
// search runs on a worker ("Mégsem" abandons it, the window stays usable); the hits are listed
// with the total, and Enter (or "Átvétel") on one takes it over.
class CopyCatalogueDialog : public QDialog {
    Q_OBJECT
public:
    CopyCatalogueDialog(QList<ListedServer> servers, Dialogs &dialogs, QWidget *parent = nullptr);
    ~CopyCatalogueDialog() override;

    void setTimeoutSeconds(int seconds) { timeout_ = seconds; }
    bool searching() const { return !job_.isNull(); }
    // The record chosen, once the dialog was accepted.
    const marc::ReadRecord &chosen() const { return chosen_; }

public Q_SLOTS:
    void search();
    void cancel();
    void takeOver();
    // Esc and "Mégsem" abandon a search in progress; otherwise they close the dialog.
    void reject() override;

Q_SIGNALS:
    void searchEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showResult(const CopySearchResult &result);
    void setSearching(bool on);

    QList<ListedServer> servers_;
    Dialogs &dialogs_;
    int timeout_ = kCopySearchTimeout;
    QComboBox *server_;
    QComboBox *criterion_;
    QLineEdit *text_;
    QPushButton *searchButton_;
    QPushButton *takeButton_;
    QPushButton *cancelButton_;
    QLabel *status_;
    Grid *hits_;
    RowModel<CopyHit> model_;
    std::vector<CopyHit> rows_;
    QPointer<CopySearchJob> job_;
    marc::ReadRecord chosen_;
};

} // namespace kodrix
