#pragma once
// 高级选择夹1 page 3 "结     果": the filter's listing 结果编辑框 and the three
// buttons that move between the steps, start afresh and save. The listing
// and the captions are the filter state's, shown here; the clicks go to the
// filter (FilterFeature), which owns that state.

#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace lanshu {

class Shell;
struct 过滤状态;

class ResultPage : public QWidget {
    Q_OBJECT
public:
    // Made like the shell's other pages; this one needs nothing of the shell.
    explicit ResultPage(Shell& 壳, QWidget* parent = nullptr);

    // Shows the listing and the two captions of the state.
    void 显示状态(const 过滤状态& 状态);

    struct 操作 {
        std::function<void()> 下一步;    // 下一步超级按钮
        std::function<void()> 返回;      // 返回继续模式过滤
        std::function<void()> 重新开始;  // 超级按钮6 "初始化重新开始"
    };
    void 设置操作(操作 处理);

private:
    操作 操作_;
    QPlainTextEdit* 结果编辑框 = nullptr;
    QPushButton* 下一步超级按钮 = nullptr;
    QPushButton* 返回继续模式过滤 = nullptr;
    QPushButton* 超级按钮6 = nullptr;
};

}  // namespace lanshu
