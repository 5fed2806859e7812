#pragma once
// 公告窗口: the announcement board. "查看公告" fetches the maker's notice and
// appends it below the banner; "给客服留言" opens the guest book.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace lanshu {

class Shell;

class NoticeWindow : public QDialog {
    Q_OBJECT
public:
    explicit NoticeWindow(Shell& 壳, QWidget* parent = nullptr);

    void _公告窗口_按钮1_被单击();  // 查看公告
    void _公告窗口_按钮3_被单击();  // 给客服留言
    void _公告窗口_按钮2_被单击();  // 退  出

private:
    Shell& 壳_;
    QPlainTextEdit* 编辑框1 = nullptr;
    QPushButton* 按钮1 = nullptr;
    QPushButton* 按钮3 = nullptr;
    QPushButton* 按钮2 = nullptr;
};

}  // namespace lanshu
