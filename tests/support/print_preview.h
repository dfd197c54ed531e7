#pragma once

#include <QApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include <functional>

namespace kodrix::test {

// What a print preview showed; no pages (-1) and neither orientation when none came up.
struct ShownPreview {
    int pages = -1;
    bool portrait = false;
    bool landscape = false;
};

// Runs `open`, which should bring up the modal print preview; reads its pages and orientation
// and closes it.
inline ShownPreview previewOf(const std::function<void()> &open) {
    ShownPreview shown;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview) return;
        if (auto *view = preview->findChild<QPrintPreviewWidget *>()) {
            shown.pages = view->pageCount();
            shown.portrait = view->orientation() == QPageLayout::Portrait;
            shown.landscape = view->orientation() == QPageLayout::Landscape;
        }
        preview->reject();
    });
    open();
    return shown;
}

} // namespace kodrix::test
