#pragma once
// 高级选择夹1 page 1 "字符串分析": the string hit table 超级列表框2.

#include <QWidget>
#include <string_view>

class QTreeWidget;

namespace lanshu {

class Shell;

class StringPage : public QWidget {
    Q_OBJECT
public:
    explicit StringPage(Shell& 壳, QWidget* parent = nullptr);

    // Appends the rows of a text in the hit-table cache format (fcjlbk2.dat,
    // cjlbk2.dat); lines that do not fit are skipped.
    void 追加缓存行(std::string_view 缓存文本);

private:
    Shell& 壳_;
    QTreeWidget* 超级列表框2 = nullptr;
};

}  // namespace lanshu
