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

class PostalDesk;
struct PostalView;

// The "&Postakönyv" page: the postal book for editing, saving and emptying. The work is done
// by PostalDesk; the page shows its view.
class PostalPage : public CirculationPage {
    Q_OBJECT
public:
    PostalPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
               QWidget *parent = nullptr);
    ~PostalPage() override;

    // The page became the current one: the book is read again.
    void enter() override;

public Q_SLOTS:
    void save();
    void clearBook();
    void print();

private:
    void render() override;
    void render(const PostalView &view);

    std::unique_ptr<Ui::PostalPage> ui;
    std::unique_ptr<PostalDesk> desk_;
    ListModel *model_ = nullptr;
    int shownRows_ = -1;
};

} // namespace kodrix::circulation
