#pragma once
// 教程窗口: the tutorial chooser. Its lines open the local help and the
// tutorial pages on the maker's host; "在线查看视频教程是否更新" fills the four
// notice boxes from the maker's notice files.

#include <QDialog>
#include <array>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshu {

class ClickLabel;
class Shell;

class TutorialWindow : public QDialog {
    Q_OBJECT
public:
    explicit TutorialWindow(Shell& 壳, QWidget* parent = nullptr);

    void _文字教程透明标签_鼠标左键被按下();    // the local help
    void _教程窗口_透明标签1_鼠标左键被按下();  // tutorial page 1
    void _教程窗口_透明标签2_鼠标左键被按下();  // tutorial page 2
    void _教程窗口_透明标签5_鼠标左键被按下();  // tutorial page 3
    void _教程窗口_透明标签3_鼠标左键被按下();  // the three-step demonstration
    void _教程窗口_标签2_鼠标左键被按下();      // the maker's home page
    void _教程窗口_按钮2_被单击();              // 在线查看视频教程是否更新
    void _教程窗口_按钮1_被单击();              // 退 出

private:
    void 打开(std::string_view 路径);

    Shell& 壳_;
    ClickLabel* 文字教程透明标签 = nullptr;
    ClickLabel* 透明标签1 = nullptr;
    ClickLabel* 透明标签2 = nullptr;
    ClickLabel* 透明标签5 = nullptr;
    ClickLabel* 透明标签3 = nullptr;
    ClickLabel* 标签2 = nullptr;
    QLabel* 标签3 = nullptr;
    std::array<QLineEdit*, 4> 编辑框{};  // 编辑框1 .. 编辑框4
    QPushButton* 按钮2 = nullptr;
    QPushButton* 按钮1 = nullptr;
};

}  // namespace lanshu
