#pragma once

#include "app_context.h"
#include "module_window.h"

#include <memory>

class QTabWidget;

namespace kodrix {

namespace periodicals {
struct PeriodicalsContext;
class RecordPage;
class SubscriptionPage;
class CardexPage;
class OverviewPage;
class PurchasePage;
class ListPage;
class ArticlePage;
} // namespace periodicals

// The periodicals window: the record of a periodical, its subscriptions, the cardex of its
// issues and its overview, the suppliers and the lists, one page each, all on the periodical
// the record page shows.
class Tujsag : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Periodika (újság, folyóirat)");
    enum Page { Record, Subscriptions, Cardex, Overview, Purchases, Lists, Articles };

    explicit Tujsag(AppContext &context, QWidget *parent = nullptr);
    ~Tujsag() override;

    QTabWidget *pages() const { return pages_; }

private:
    std::unique_ptr<periodicals::PeriodicalsContext> ctx_;
    QTabWidget *pages_;
    periodicals::RecordPage *record_ = nullptr;
    periodicals::SubscriptionPage *subscriptions_ = nullptr;
    periodicals::CardexPage *cardex_ = nullptr;
    periodicals::OverviewPage *overview_ = nullptr;
    periodicals::PurchasePage *purchases_ = nullptr;
    periodicals::ListPage *lists_ = nullptr;
    periodicals::ArticlePage *articles_ = nullptr;
};

} // namespace kodrix
