#include "kit/report_list.h"

#include <QHeaderView>

#include "kit/ui_text.h"

namespace lanshu {

namespace {

// A header with its height fixed by the font: Qt's own size hint measures
// every section's contents, which the first layout of a filled list pays
// for at start-up.
class ReportHeader : public QHeaderView {
public:
    explicit ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override { return {length(), fontMetrics().height() + 8}; }
};

}  // namespace

QTreeWidget* 新报表(QWidget* 父, const QString& 名字, const QStringList& 表头,
                    std::initializer_list<int> 列宽) {
    auto* 表 = new QTreeWidget(父);
    表->setObjectName(名字);
    表->setAccessibleName(名字);
    表->setHeader(new ReportHeader(表));
    表->setColumnCount(static_cast<int>(表头.size()));
    表->setHeaderLabels(表头);
    表->setRootIsDecorated(false);
    表->setItemsExpandable(false);
    表->setUniformRowHeights(true);
    表->setAlternatingRowColors(true);
    表->setSelectionBehavior(QAbstractItemView::SelectRows);
    表->setEditTriggers(QAbstractItemView::NoEditTriggers);
    表->header()->setStretchLastSection(false);
    表->header()->setMinimumSectionSize(16);
    int 列 = 0;
    for (int 宽 : 列宽) 表->setColumnWidth(列++, 宽);
    return 表;
}

void 追加报表行(QTreeWidget* 列表, const std::vector<std::vector<std::string>>& 行集) {
    if (行集.empty()) return;
    QList<QTreeWidgetItem*> 项目;
    项目.reserve(static_cast<qsizetype>(行集.size()));
    for (const auto& 行 : 行集) {
        QStringList 格;
        格.reserve(static_cast<qsizetype>(行.size()));
        for (const auto& 文本 : 行) 格 << 显示文本(文本);
        项目 << new QTreeWidgetItem(格);
    }
    列表->addTopLevelItems(项目);
}

}  // namespace lanshu
