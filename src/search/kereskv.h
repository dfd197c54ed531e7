#pragma once

#include "app_context.h"
#include "catalogue_search.h"
#include "module_window.h"

#include <memory>

namespace Ui {
class Tkereskv;
}

namespace kodrix {

class ResultModel;

// The catalogue search window, open to readers without a login.
class Tkereskv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Keresés: könyv, AV (video), multimédia, hangzó (zene, hangoskönyv), "
                       "szakdolgozat, e-könyv, analitikus kiadvány");

    explicit Tkereskv(AppContext& context, QWidget* parent = nullptr);
    ~Tkereskv() override;

    // 0 after a search, 1 after a search by inventory number, the record of the row last
    // clicked after a click: what the record displays show.
    qint64 selectionNumber() const { return selection_; }
    // Room for the form and about twenty rows of results.
    QSize sizeHint() const override;

public Q_SLOTS:
    void search();
    void showNewest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void modeChanged();
    void rowClicked(const QModelIndex& index);
    void showResult(CatalogueSearch::Result result, const CatalogueSearch::Columns& columns);
    CatalogueSearch::Request request() const;
    void fitColumns();
    void fillTitleColumn();

    std::unique_ptr<Ui::Tkereskv> ui;
    AppContext& ctx_;
    CatalogueSearch search_;
    QString libraryCode_;
    qint64 selection_ = 0;
    ResultModel* model_;
    int titleWidth_ = 0; // the title column's own width, before it takes the free room
};

} // namespace kodrix
