// The list model reaches a new list by identity: the right inserts, removals, moves and changes, never a
// reset, and a consistent model throughout.

#include "platform/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvane {

struct Row
{
    int key;
    QString text;
    friend bool operator==(const Row &, const Row &) = default;
};

template<>
struct ListTraits<Row>
{
    using Key = int;
    static Key key(const Row &row) { return row.key; }
    static QHash<int, QByteArray> roleNames() { return {{Qt::UserRole, "text"}}; }
    static QVariant data(const Row &row, int role) { return role == Qt::UserRole ? QVariant(row.text) : QVariant(); }
};

} // namespace orvane

using namespace orvane;

namespace {

QList<Row> rows(std::initializer_list<int> keys, const QString &text = QStringLiteral("x"))
{
    QList<Row> result;
    for (const int key : keys)
        result.append({key, text});
    return result;
}

QList<int> keysOf(const KeyedListModel<Row> &model)
{
    QList<int> keys;
    for (const Row &row : model.items())
        keys.append(row.key);
    return keys;
}

} // namespace

TEST(KeyedListModel, ReachesEachListByIdentityWithoutAReset)
{
    KeyedListModel<Row> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // An empty model takes its first list in one insert.
    model.setItems(rows({1, 2, 3, 4, 5}));
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts.first().at(1).toInt(), 0);
    EXPECT_EQ(inserts.first().at(2).toInt(), 4);

    const struct
    {
        QList<Row> next;
        QList<int> expected;
    } steps[] = {
        {rows({1, 2, 3, 4, 5}), {1, 2, 3, 4, 5}}, // the same list: nothing happens
        {rows({1, 3, 5}), {1, 3, 5}},             // removals
        {rows({5, 1, 3}), {5, 1, 3}},             // a move
        {rows({5, 9, 1, 3, 9}), {5, 9, 1, 3}},    // an insert; a repeated key keeps its first place
        {rows({}), {}},                           // everything goes
        {rows({7, 8}, QStringLiteral("new")), {7, 8}},
    };
    for (const auto &step : steps) {
        model.setItems(step.next);
        EXPECT_EQ(keysOf(model), step.expected);
    }
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_GE(moves.size(), 1);
    EXPECT_GE(removals.size(), 2);

    model.setItems({{7, QStringLiteral("changed")}, {8, QStringLiteral("new")}});
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().first().value<QModelIndex>().row(), 0);
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole).toString(), QStringLiteral("changed"));
}
