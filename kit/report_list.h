#pragma once
// The report lists of the pages (超级列表框1, 超级列表框2, 倍投超级列表框):
// read-only rows under a fixed header, filled from the core's cells.

#include <QStringList>
#include <QTreeWidget>
#include <initializer_list>
#include <string>
#include <vector>

namespace lanshu {

// A report list named 名字 (objectName and accessible name) with its
// headings and column widths.
QTreeWidget* 新报表(QWidget* 父, const QString& 名字, const QStringList& 表头,
                    std::initializer_list<int> 列宽);

// Appends rows of GBK cells after the rows already there, in one go.
void 追加报表行(QTreeWidget* 列表, const std::vector<std::vector<std::string>>& 行集);

}  // namespace lanshu
