#pragma once
// 高级选择夹1 page 5 "自定义大底": makes and converts the custom base.

#include <QWidget>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lanshu {

class GbkEdit;
class Shell;

class CustomBasePage : public QWidget {
    Q_OBJECT
public:
    explicit CustomBasePage(Shell& 壳, QWidget* parent = nullptr);

    // The start state of the converter: mode "添加空格".
    void 选中添加空格();

    // The custom base as GBK bytes, for step 1 of the filter: what "<--" or a
    // file put there, or what the user typed into the box.
    const std::string& 自定义大底() const;

    // The base maker's hand-over: the text into 待分割编辑框, page 5 in front.
    void 送入待分割(std::string 文本);

    // 通用对话框1: the open-file dialog of the open buttons (also page 6's).
    // The chosen file's bytes; nothing when cancelled or when the file cannot
    // be read, which the user is told.
    std::optional<std::string> 打开文本文件();

    void _按钮8_被单击();    // 转换格式
    void _超级按钮2_被单击();  // "<--": the well-shaped lines into the custom base
    void _超级按钮3_被单击();  // upper "-->": the custom base back out
    void _超级按钮1_被单击();  // "-->": the converted lines back to the input
    void _按钮7_被单击();    // 打开大底文件
    void _按钮9_被单击();    // 打开文件
    void _按钮10_被单击();   // 清空 the custom base
    void _按钮11_被单击();   // 清空 the converted lines
    void _按钮12_被单击();   // 清空 the input

private:
    Shell& 壳_;
    GbkEdit* 自定义大底编辑框 = nullptr;
    GbkEdit* 分割后编辑框 = nullptr;
    GbkEdit* 待分割编辑框 = nullptr;
    QLineEdit* 编辑框7 = nullptr;
    QPushButton* 按钮7 = nullptr;
    QPushButton* 按钮8 = nullptr;
    QPushButton* 按钮9 = nullptr;
    QPushButton* 按钮10 = nullptr;
    QPushButton* 按钮11 = nullptr;
    QPushButton* 按钮12 = nullptr;
    QPushButton* 超级按钮1 = nullptr;
    QPushButton* 超级按钮2 = nullptr;
    QPushButton* 超级按钮3 = nullptr;
    QRadioButton* 分割符号单选框 = nullptr;
    QRadioButton* 添加空格单选框 = nullptr;
    QRadioButton* 删除空格单选框 = nullptr;
};

}  // namespace lanshu
