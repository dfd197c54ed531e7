#pragma once

#include "circulation_page.h"
#include "reservation_model.h"

#include <memory>

namespace Ui {
class ReservationPage;
}

namespace kodrix::circulation {

struct ReservationForm;
struct ReservationView;
class ReservationDesk;

// The "&Előjegyzés" page: a reservation's document and reader, the commands, and the list of
// reservations. The work is done by ReservationDesk; the page shows its view.
class ReservationPage : public CirculationPage {
    Q_OBJECT
public:
    ReservationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                    QWidget *parent = nullptr);
    ~ReservationPage() override;

    // The list is read again, the document type is "Könyv", and the window's shown reader is
    // looked up.
    void enter() override;

public Q_SLOTS:
    void newReservation();
    void save();
    void remove();
    void findReader();
    void fillFromCopy();
    void fillFromTitle();
    void titleLeft();
    void orderChosen();
    void rowChosen();

private:
    void take() override;
    void render() override;
    void render(const ReservationView &view);
    void showForm(const ReservationForm &form);
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::unique_ptr<Ui::ReservationPage> ui;
    std::unique_ptr<ReservationDesk> desk_;
    ReservationModel *model_ = nullptr;
    int shownRows_ = -1;
    int savePause_ = 0;
    bool rendering_ = false;
};

} // namespace kodrix::circulation
