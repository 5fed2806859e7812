/*
 * Shows appended text as rows of a flat table in a tree view. The model hands each appended text
 * to its row store, announces the new rows to the view, and converts a cell only when it is read.
 * The list owns its model, and the factory function sets the look and column widths once the model
 * has supplied the columns.
 */
#include "kit/report_list.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <climits>

#include "kit/ui_text.h"

namespace lanshu {

namespace {

// A header with its height fixed by the font (Qt's own size hint measures
// every section's contents, which the first layout of a filled list pays
// for), drawn on to the list's right edge past the last column, whose width
// stays as designed.
class ReportHeader : public QHeaderView {
public:
    explicit ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override { return {length(), fontMetrics().height() + 8}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        // Right edge of the last column in viewport coordinates: sections 300 wide in total,
        // scrolled by 40, end at 260, and the filler is drawn from there.
        const int 止 = length() - offset();
        if (count() == 0 || 止 >= viewport()->width()) return;
        QStyleOptionHeader 选项;
        initStyleOption(&选项);
        选项.state |= QStyle::State_Raised;
        选项.rect = QRect(止, 0, viewport()->width() - 止, viewport()->height());
        选项.position = QStyleOptionHeader::End;
        QPainter 画(viewport());
        style()->drawControl(QStyle::CE_HeaderSection, &选项, &画, this);
    }
};

}  // namespace

ReportModel::ReportModel(const QStringList& 表头, QObject* parent)
    : QAbstractTableModel(parent), 表头_(表头), 行_(static_cast<std::size_t>(表头.size())) {}

int ReportModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    if (parent.isValid()) return 0;
    return static_cast<int>(std::min<std::size_t>(行_.行数(), INT_MAX));
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(表头_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return 格(index.row(), index.column());
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= 表头_.size())
        return {};
    return 表头_[section];
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// The text is split first because beginInsertRows needs the final range before the store changes.
// With 10 rows present and 3 new ones, 首 is 10 and 末 is 12; with no new ones 末 is 9, so it returns
// without announcing an empty range.
void ReportModel::追加(std::string 文本) {
    auto 块 = 行_.切行(std::move(文本));
    const int 首 = rowCount();
    const int 末 = static_cast<int>(std::min<std::size_t>(行_.行数() + 块.行数(), INT_MAX)) - 1;
    if (末 < 首) return;
    beginInsertRows({}, 首, 末);
    行_.追加(std::move(块));
    endInsertRows();
}

void ReportModel::清空() {
    beginResetModel();
    行_.清空();
    endResetModel();
}

QString ReportModel::格(int 行, int 列) const {
    // The check comes before the casts, as a negative index would become a huge unsigned one.
    if (行 < 0 || 行 >= rowCount() || 列 < 0 || 列 >= columnCount()) return {};
    return 显示文本(行_.格(static_cast<std::size_t>(行), static_cast<std::size_t>(列)));
}

ReportList::ReportList(QWidget* parent, const QStringList& 表头)
    : QTreeView(parent), 内容_(new ReportModel(表头, this)) {
    setHeader(new ReportHeader(this));
    setModel(内容_);
}

ReportList* 新报表(QWidget* 父, const QString& 名字, const QStringList& 表头,
                   std::initializer_list<int> 列宽) {
    auto* 表 = new ReportList(父, 表头);
    表->setObjectName(名字);
    表->setAccessibleName(名字);
    表->setRootIsDecorated(false);
    表->setItemsExpandable(false);
    // Lets the view measure one row and use that height for the rest, which matters for long
    // lists.
    表->setUniformRowHeights(true);
    表->setAlternatingRowColors(true);
    表->setSelectionBehavior(QAbstractItemView::SelectRows);
    表->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise the last column would widen to the edge and lose its set width.
    表->header()->setStretchLastSection(false);
    // Must precede the widths below: Qt raises a narrower column to the minimum in force.
    表->header()->setMinimumSectionSize(16);
    int 列 = 0;
    for (int 宽 : 列宽) 表->setColumnWidth(列++, 宽);
    return 表;
}

}  // namespace lanshu
