// The report lists' model under Qt's own model checks: rows only ever added
// at the end or all cleared, cells as text from their GBK bytes.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "kit/report_list.h"
#include "tests/app/window_fixture.h"

using namespace lanshu;
using namespace lanshu::test;

class ReportListTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAppendAtTheEndAndCellsReadAsText();
};

void ReportListTest::rowsAppendAtTheEndAndCellsReadAsText() {
    // Three headings make three columns, so a line needs three cells, a backslash after each, to
    // become a row.
    ReportModel 模型({中("期号"), 中("奖号"), 中("1")}, nullptr);
    QAbstractItemModelTester 检查(&模型, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy 插入(&模型, &QAbstractItemModel::rowsInserted);
    QSignalSpy 重置(&模型, &QAbstractItemModel::modelReset);
    // rowsInserted carries parent, first and last; the range is arguments 1 and 2.
    auto 插入范围 = [&](int i) {
        const auto 参数 = 插入.at(i);
        return std::pair{参数.at(1).toInt(), 参数.at(2).toInt()};
    };

    // The one-cell line in the middle is dropped without leaving a gap: 2006058 becomes row 0 and
    // the 第一 line row 1, announced together as the range 0 to 1.
    模型.追加("2006058\\985\\1\\\r\n2006059\\\r\n" + GBK("第一\\二\\三\\\r\n"));
    模型.追加("2006060\\128\\0\\\r\n");
    模型.追加("short\\\r\n");  // no row, no signal
    QCOMPARE(插入.size(), 2);
    QCOMPARE(插入范围(0), std::pair(0, 1));
    QCOMPARE(插入范围(1), std::pair(2, 2));
    QCOMPARE(模型.行数(), 3);
    QCOMPARE(模型.格(0, 1), 中("985"));
    QCOMPARE(模型.格(1, 0), 中("第一"));
    QCOMPARE(模型.格(2, 2), 中("0"));
    QCOMPARE(模型.格(3, 0), QString());  // past the rows
    const QModelIndex 格 = 模型.index(1, 2);
    QCOMPARE(格.data(), QVariant(中("三")));
    QVERIFY(!格.data(Qt::EditRole).isValid());
    QVERIFY(!(模型.flags(格) & Qt::ItemIsEditable));
    QCOMPARE(模型.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant(中("期号")));
    QVERIFY(!模型.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());

    // Clearing must be a single reset and must restart the numbering: the row added next is
    // announced as 0 to 0, not 3 to 3.
    模型.清空();
    QCOMPARE(重置.size(), 1);
    QCOMPARE(模型.行数(), 0);
    模型.追加("2006061\\019\\1\\\r\n");
    QCOMPARE(插入范围(2), std::pair(0, 0));
    QCOMPARE(模型.格(0, 0), 中("2006061"));
}

QTEST_MAIN(ReportListTest)
#include "report_list_test.moc"
