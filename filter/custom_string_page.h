#pragma once
// 高级选择夹1 page 2 "自定义字符串": the custom string (typed or drawn at
// random), its table 编辑框8 with the seven parts it leaves, and the units of
// step 3. The table and the parts are this page's carriers; step 3 reads
// them, and the string, through the methods below. The step-3 click goes to
// the filter (FilterFeature).

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "filter/custom_string.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lanshu {

class Shell;
enum class 保留排除;

class CustomStringPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomStringPage(Shell& 壳, QWidget* parent = nullptr);

    // What step 3 reads: the parts of the last show, whether 编辑框8 holds a
    // table, the string as the box holds it now (GBK), and the choices.
    const 自定义串段集& 段() const { return 段_; }
    bool 已显示() const { return !统计表_.empty(); }
    std::string 自定义字符串() const;
    保留排除 方式() const;
    自定义部分 部分() const;

    // The click of 选择自定义字符串超级按钮.
    void 设置第三步(std::function<void()> 处理);

    void _显示自定义字符串超级按钮_被单击();
    void _按钮3_被单击();
    void _自定义字符串保留选择框_被单击();
    void _自定义字符串排除选择框_被单击();

private:
    Shell& 壳_;
    自定义串段集 段_;       // 自定义字符串0编辑框 .. 自定义字符串23编辑框
    std::string 统计表_;    // the text of 编辑框8, GBK
    std::function<void()> 第三步_;

    QLabel* 透明标签18 = nullptr;
    QLineEdit* 自定义字符串编辑框 = nullptr;
    QPushButton* 按钮3 = nullptr;
    QLabel* 标签13 = nullptr;
    QSpinBox* 编辑框10 = nullptr;
    QPushButton* 显示自定义字符串超级按钮 = nullptr;
    QPlainTextEdit* 编辑框8 = nullptr;
    QPushButton* 选择自定义字符串超级按钮 = nullptr;
    QCheckBox* 自定义字符串保留选择框 = nullptr;
    QCheckBox* 自定义字符串排除选择框 = nullptr;
    std::array<QRadioButton*, 自定义部分数> 部分单选框{};  // 自定义0单选框 .. 自定义23单选框
};

}  // namespace lanshu
