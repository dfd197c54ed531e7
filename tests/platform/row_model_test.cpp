#include "grid.h"
#include "row_model.h"

#include <QBrush>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace kodrix {
namespace {

struct Author {
    QString name;
    int count = 0;
};

// The model shows the rows it was given through the columns it declares: their captions,
// texts, alignment and marks; a grid starts the columns at the declared widths.
TEST(RowModel, ShowsItsRowsThroughTheDeclaredColumns) {
    RowModel<Author> model({{"Szerző", [](const Author &a) { return a.name; }, {}, 220},
                            {"db", [](const Author &a) { return QString::number(a.count); },
                             Qt::AlignRight | Qt::AlignVCenter}});
    model.setMarked([](const Author &a) { return a.count > 10; });
    model.setRows({{"Gárdonyi Géza", 3}, {"Jókai Mór", 12}});

    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Szerző"));
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Jókai Mór"));
    EXPECT_EQ(model.index(1, 0).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Jókai Mór"));
    EXPECT_FALSE(model.index(0, 0).data(Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(model.index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(model.row(1).count, 12);

    Grid grid;
    grid.setModel(&model);
    EXPECT_EQ(grid.columnWidth(0), 220);
    EXPECT_TRUE(grid.horizontalHeader()->stretchLastSection());
    grid.setColumnWidth(0, 300);
    model.setRows({{"Móra Ferenc", 1}}); // the same columns keep the width given them
    EXPECT_EQ(grid.columnWidth(0), 300);

    // A list of texts takes its columns from its captions.
    TextRowModel texts(textColumns({"Cím", "Év"}, {150}));
    texts.setRows({{"Egri csillagok", "1901"}, {"Kincskereső kisködmön"}});
    EXPECT_EQ(texts.columnCount(), 2);
    EXPECT_EQ(texts.rowCount(), 2);
    EXPECT_EQ(texts.index(0, 1).data().toString(), QStringLiteral("1901"));
    EXPECT_EQ(texts.index(1, 1).data().toString(), QString());
    grid.setModel(&texts);
    EXPECT_EQ(grid.columnWidth(0), 150);
    texts.setRows(textColumns({"Név", "Osztály"}, {80}), {{"Kovács Éva", "3. b"}});
    EXPECT_EQ(texts.columnCount(), 2);
    EXPECT_EQ(grid.columnWidth(0), 80);
}

} // namespace
} // namespace kodrix
