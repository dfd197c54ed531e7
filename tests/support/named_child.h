#pragma once

// How tests find a window's widgets: by the object name its form or its code gives them.
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace kodrix::test {

// The child of `parent` named `name`, which must be there.
template <typename T> T *namedChild(const QObject *parent, const QString &name) {
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

template <typename T> T *namedChild(const QObject *parent, const char *name) {
    return namedChild<T>(parent, QString::fromLatin1(name));
}

} // namespace kodrix::test
