#pragma once
// 高级选择夹1 page 4 "数据更新": the draw-history download and manual entry.

#include <QWidget>
#include <string>

#include "online/history_update.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lanshu {

class Shell;

class DataUpdatePage : public QWidget {
    Q_OBJECT
public:
    explicit DataUpdatePage(Shell& 壳, QWidget* parent = nullptr);

    void _按钮4_被单击();  // "在线更新数据"
    void _按钮5_被单击();  // "手工更新数据"
    void _按钮6_被单击();  // " 退  出": back to the start page

private:
    // One download with its decision; what was decided.
    下载结论 下载并判定(下载源 源, 操作取页& 取页);
    // 3D.dat and the history carrier := 新历史; a failed write is told.
    bool 改写历史(const std::string& 新历史);

    Shell& 壳_;
    QRadioButton* 单选框22 = nullptr;
    QRadioButton* 单选框23 = nullptr;
    QLineEdit* 手工更新数据编辑框 = nullptr;
    QPushButton* 按钮4 = nullptr;
    QPushButton* 按钮5 = nullptr;
    QPushButton* 按钮6 = nullptr;
};

}  // namespace lanshu
