/*
 * Looks up the cataloguing window's widgets by their object names so tests can drive and inspect
 * it. Record and copy fields are searched only inside the named page that holds them, while
 * buttons, counters, grids and pickers are searched across the whole window. findChild returns
 * null when nothing matches.
 */
#pragma once

// Finding the cataloguing window's widgets by their object names, as its form names them.
#include "kat_kv.h"
#include "list_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kodrix::test {

// Scoping the search to "descriptionPage" keeps a same-named widget on the copies page from being
// returned; copyField scopes to "copiesPage" the same way.
inline QWidget *recordField(Tkatkv *w, const QString &column) {
    return w->findChild<QWidget *>(QStringLiteral("descriptionPage"))->findChild<QWidget *>(column);
}
inline QWidget *copyField(Tkatkv *w, const QString &column) {
    return w->findChild<QWidget *>(QStringLiteral("copiesPage"))->findChild<QWidget *>(column);
}
// A field's label is found by the column name with "Label" appended, e.g. "fc" gives "fcLabel".
inline QLabel *fieldLabel(Tkatkv *w, const QString &column) {
    return w->findChild<QWidget *>(QStringLiteral("descriptionPage"))
        ->findChild<QLabel *>(column + QStringLiteral("Label"));
}
inline QPushButton *command(Tkatkv *w, const QString &name) {
    return w->findChild<QPushButton *>(name);
}
// With no name given, findChild returns whichever QTabWidget it meets first.
inline QTabWidget *pages(Tkatkv *w) {
    return w->findChild<QTabWidget *>();
}
inline QLineEdit *searchBox(Tkatkv *w) {
    return w->findChild<QLineEdit *>(QStringLiteral("kereses"));
}
inline QComboBox *searchMode(Tkatkv *w) {
    return w->findChild<QComboBox *>(QStringLiteral("searchMode"));
}
inline QLabel *recordCount(Tkatkv *w) {
    return w->findChild<QLabel *>(QStringLiteral("darab"));
}
inline QLabel *copyCount(Tkatkv *w) {
    return w->findChild<QLabel *>(QStringLiteral("copyCount"));
}
inline ListGrid *grid(Tkatkv *w, const QString &name) {
    return w->findChild<ListGrid *>(name);
}
inline QComboBox *publisherPicker(Tkatkv *w) {
    return w->findChild<QComboBox *>(QStringLiteral("publishers"));
}
inline QComboBox *subjectPicker(Tkatkv *w) {
    return w->findChild<QComboBox *>(QStringLiteral("subjects"));
}

} // namespace kodrix::test
