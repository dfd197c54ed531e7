#pragma once

#include "catalogue_window.h"

#include <functional>
#include <memory>

namespace Ui {
class HangzoDescription;
} // namespace Ui

namespace kodrix {

// The cataloguing window of audio documents (music, audiobooks): a shorter description, the
// copies page of the cataloguing window, and the genre and publisher lists. CatalogueDesk does
// its work by the audio rules.
class Thangzo : public CatalogueWindow {
    Q_OBJECT
public:
    enum Page { Bibliography, Copies, GenresPublishers };

    explicit Thangzo(AppContext &context, QWidget *parent = nullptr);
    ~Thangzo() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildListsPage();
    void pageChanged(int index);

    std::unique_ptr<Ui::HangzoDescription> ui_;
    std::function<void()> loadLists_;
};

} // namespace kodrix
