#pragma once

#include "app_context.h"

#include <QWidget>
#include <memory>

class QModelIndex;
class QPushButton;

namespace Ui {
class ReservationPage;
}

namespace kodrix::circulation {

struct CirculationContext;
struct ReservationForm;
struct ReservationReader;
class ReservationDesk;
class ReservationModel;
class ShownReader;

// The "&Előjegyzés" page: a reservation's document and reader, the commands, and the list of
// reservations. The work is done by ReservationDesk; the page shows what it gives back.
class ReservationPage : public QWidget {
    Q_OBJECT
public:
    ReservationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                    QWidget *parent = nullptr);
    ~ReservationPage() override;

    // The page became the current one: the list is read again, the document type is "Könyv",
    // and the window's shown reader is looked up.
    void enter();

    ReservationDesk &desk() const { return *desk_; }
    QPushButton *command(const QString &caption) const;
    QWidget *field(const QString &name) const;

public Q_SLOTS:
    void newReservation();
    void save();
    void remove();
    void findReader();
    void fillFromCopy();
    void fillFromTitle();
    void titleLeft();
    void orderChosen();
    void lettersTyped();

private:
    ReservationForm form() const;
    void showForm(const ReservationForm &form);
    void showReader(const ReservationReader *reader);
    void showList();
    void rowChosen(const QModelIndex &index);
    void closeWindow();
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &app_;
    CirculationContext &ctx_;
    ShownReader &reader_;
    std::unique_ptr<Ui::ReservationPage> ui;
    std::unique_ptr<ReservationDesk> desk_;
    ReservationModel *model_ = nullptr;
    int savePause_ = 0;
};

} // namespace kodrix::circulation
