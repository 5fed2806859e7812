#pragma once
// The report lists of the pages (超级列表框1, 超级列表框2, 倍投超级列表框):
// read-only rows under a fixed header. The rows stay the GBK bytes they came
// in (data/report_rows.h); a cell becomes a QString only when the view, a
// test or assistive technology asks for it.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTreeView>
#include <initializer_list>
#include <string>

#include "data/report_rows.h"

namespace lanshu {

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportModel(const QStringList& 表头, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends the lines of a text in the hit-table cache form (cells split
    // at "\", CR LF after each line) after the rows already there; a line
    // with fewer cells than the list has columns is skipped.
    void 追加(std::string 文本);
    void 清空();

    int 行数() const { return rowCount(); }
    QString 格(int 行, int 列) const;
    std::size_t 字节数() const { return 行_.字节数(); }

private:
    QStringList 表头_;
    报表行表 行_;
};

class ReportList : public QTreeView {
    Q_OBJECT
public:
    ReportList(QWidget* parent, const QStringList& 表头);
    ReportModel& 内容() const { return *内容_; }

private:
    ReportModel* 内容_;
};

// A report list named 名字 (objectName and accessible name) with its
// headings and column widths.
ReportList* 新报表(QWidget* 父, const QString& 名字, const QStringList& 表头,
                   std::initializer_list<int> 列宽);

}  // namespace lanshu
