#pragma once

#include "circulation_page.h"

#include <memory>

namespace Ui {
class PostalPage;
}

namespace kodrix {
class ListModel;
}

namespace kodrix::circulation {

class PostalBook;

// The "&Postakönyv" page: the postal book for editing, saving and emptying. The work is done
// by PostalBook.
class PostalPage : public CirculationPage {
    Q_OBJECT
public:
    PostalPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
               QWidget *parent = nullptr);
    ~PostalPage() override;

    // The page became the current one: the book is read again.
    void enter() override;

    PostalBook &logic() const { return *logic_; }

public Q_SLOTS:
    void save();
    void clearBook();

private:
    std::unique_ptr<Ui::PostalPage> ui;
    std::unique_ptr<PostalBook> logic_;
    ListModel *model_ = nullptr;
};

} // namespace kodrix::circulation
