/*
 * Tests TextGridModel, a table model that reads its cells through callbacks over rows the test
 * itself holds. The model is built from column captions, a row-count callback and a cell callback,
 * then given a per-column alignment and a row mark. The test checks the headers and the display,
 * accessible, alignment and foreground roles. It then changes the test's vector and calls reload
 * with new captions, and checks that the model picks up both.
 */
#include "text_grid_model.h"

#include <QBrush>
#include <gtest/gtest.h>
#include <vector>

namespace kodrix {
namespace {

// The model reads its owner's rows where they are: what the owner changes shows after reload().
TEST(TextGridModel, ShowsTheOwnersRowsWithTheirAlignmentAndMarks) {
    std::vector<QStringList> rows = {{"Gárdonyi Géza", "3"}, {"Jókai Mór", "12"}};
    // The count and cell callbacks capture rows by reference, so the model reads the vector as it
    // stands at each call. QStringList::value gives an empty text for a missing column.
    TextGridModel model(
        {"Szerző", "db"}, [&] { return int(rows.size()); },
        [&](int row, int column) { return rows[size_t(row)].value(column); });
    model.setAlignment([](int column) {
        return column == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment();
    });
    // A row is marked when its second column is a number over 10, so only the second row, with 12,
    // turns red.
    model.setMarked([&](int row) { return rows[size_t(row)].value(1).toInt() > 10; });

    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Szerző"));
    // The vertical header numbers rows from 1, so section 1 reads 2.
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Jókai Mór"));
    EXPECT_EQ(model.index(1, 0).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Jókai Mór"));
    EXPECT_FALSE(model.index(0, 0).data(Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(model.index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));

    // After the last row is dropped, reload with one caption makes both counts 1, and the
    // remaining row, holding 3, is no longer marked.
    rows.pop_back();
    model.reload({"Cím"});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cím"));
    EXPECT_FALSE(model.index(0, 0).data(Qt::ForegroundRole).isValid());
}

} // namespace
} // namespace kodrix
