#pragma once
// 高级选择夹1 page 6 "大底制作器": counts how often each line occurs.

#include <QWidget>

class QLabel;
class QPushButton;

namespace lanshu {

class GbkEdit;
class Shell;

class BaseMakerPage : public QWidget {
    Q_OBJECT
public:
    explicit BaseMakerPage(Shell& 壳, QWidget* parent = nullptr);

    void _按钮13_被单击();  // 统计
    void _按钮14_被单击();  // 打开文件 into 编辑框13
    void _按钮15_被单击();  // 清空 编辑框13
    void _按钮16_被单击();  // 清空 编辑框14
    void _按钮17_被单击();  // 结果送入大底: 编辑框14 to page 5

private:
    Shell& 壳_;
    GbkEdit* 编辑框13 = nullptr;
    GbkEdit* 编辑框14 = nullptr;
    QLabel* 标签28 = nullptr;
    QLabel* 标签27 = nullptr;
    QPushButton* 按钮13 = nullptr;
    QPushButton* 按钮14 = nullptr;
    QPushButton* 按钮15 = nullptr;
    QPushButton* 按钮16 = nullptr;
    QPushButton* 按钮17 = nullptr;
};

}  // namespace lanshu
