#pragma once

#include "circulation_page.h"
#include "text_table.h"

#include <memory>

namespace Ui {
class HistoryPage;
}

namespace kodrix::circulation {

class HistoryDesk;
struct HistoryView;

// The "&Olvasott dok." page: the loan history of a reader, of a document, of a month or a
// year, the most borrowed titles and the most active readers, printed or saved as text.
// The work is done by HistoryDesk; the page shows its view.
class HistoryPage : public CirculationPage {
    Q_OBJECT
public:
    HistoryPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                QWidget *parent = nullptr);
    ~HistoryPage() override;

    // The shown reader's loans are listed.
    void enter() override;

public Q_SLOTS:
    void searchReader();
    void searchDocument();
    void searchPeriod();
    void printList();
    void saveList();
    void listMostBorrowed();
    void printMostBorrowed();
    void listActiveReaders();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take() override;
    void render() override;
    void render(const HistoryView &view);

    std::unique_ptr<Ui::HistoryPage> ui;
    std::unique_ptr<HistoryDesk> desk_;
    TextRowModel *model_ = nullptr;
    int shownList_ = -1;
};

} // namespace kodrix::circulation
