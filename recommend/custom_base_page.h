#pragma once
// 高级选择夹1 page 5 "自定义大底": makes and converts the custom base.

#include <QWidget>

class QRadioButton;

namespace lanshu {

class Shell;

class CustomBasePage : public QWidget {
    Q_OBJECT
public:
    explicit CustomBasePage(Shell& 壳, QWidget* parent = nullptr);

    // The start state of the converter: mode "添加空格".
    void 选中添加空格();

private:
    Shell& 壳_;
    QRadioButton* 分割符号单选框 = nullptr;
    QRadioButton* 添加空格单选框 = nullptr;
    QRadioButton* 删除空格单选框 = nullptr;
};

}  // namespace lanshu
