#pragma once
// 高级选择夹1 page 0 "模式分析": the mode hit table 超级列表框1.

#include <QWidget>
#include <string_view>

class QTreeWidget;

namespace lanshu {

class Shell;

class ModePage : public QWidget {
    Q_OBJECT
public:
    explicit ModePage(Shell& 壳, QWidget* parent = nullptr);

    // Appends the rows of a text in the hit-table cache format (fcjlbk1.dat,
    // cjlbk1.dat); lines that do not fit are skipped.
    void 追加缓存行(std::string_view 缓存文本);

private:
    Shell& 壳_;
    QTreeWidget* 超级列表框1 = nullptr;
};

}  // namespace lanshu
