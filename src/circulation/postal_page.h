#pragma once

#include "app_context.h"

#include <QWidget>
#include <memory>

namespace Ui {
class PostalPage;
}

namespace kodrix {
class ListModel;
}

namespace kodrix::circulation {

struct CirculationContext;
class PostalBook;

// The "&Postakönyv" page: the postal book for editing, saving and emptying. The work is done
// by PostalBook.
class PostalPage : public QWidget {
    Q_OBJECT
public:
    PostalPage(AppContext &app, CirculationContext &ctx, QWidget *parent = nullptr);
    ~PostalPage() override;

    // The page became the current one: the book is read again.
    void enter();

    PostalBook &logic() const { return *logic_; }

public Q_SLOTS:
    void save();
    void clearBook();

private:
    CirculationContext &ctx_;
    std::unique_ptr<Ui::PostalPage> ui;
    std::unique_ptr<PostalBook> logic_;
    ListModel *model_ = nullptr;
};

} // namespace kodrix::circulation
