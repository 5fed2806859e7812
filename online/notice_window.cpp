/*
 * Builds the announcement dialog and runs its three buttons. The view button gets the maker's page
 * through the online helper, picks the notice out of it and adds it to the read-only box, which
 * starts with the banner; the others open a web page or close the dialog. Widgets are children of
 * the dialog, which deletes them.
 */
#include "online/notice_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "kit/shell.h"
#include "kit/ui_text.h"
#include "kit/wait_cursor.h"
#include "online/notices.h"
#include "online/online_actions.h"

namespace lanshu {

NoticeWindow::NoticeWindow(Shell& 壳, QWidget* parent) : QDialog(parent), 壳_(壳) {
    setObjectName(QStringLiteral("公告窗口"));
    setWindowTitle(QStringLiteral("        公   告"));
    setFixedSize(501, 414);

    编辑框1 = new QPlainTextEdit(this);
    编辑框1->setObjectName(QStringLiteral("编辑框1"));
    编辑框1->setAccessibleName(QStringLiteral("编辑框1"));
    编辑框1->setGeometry(8, 8, 485, 352);
    编辑框1->setReadOnly(true);
    编辑框1->setPlainText(显示文本(公告横幅()));

    const auto 钮 = [this](const char* 名, const char* 字, int 左) {
        auto* b = new QPushButton(QString::fromUtf8(字), this);
        b->setObjectName(QString::fromUtf8(名));
        b->setGeometry(左, 372, 120, 30);
        return b;
    };
    按钮1 = 钮("按钮1", "查看公告", 40);
    按钮3 = 钮("按钮3", "给客服留言", 190);
    按钮2 = 钮("按钮2", "退  出", 340);
    connect(按钮1, &QPushButton::clicked, this, [this] { _公告窗口_按钮1_被单击(); });
    connect(按钮3, &QPushButton::clicked, this, [this] { _公告窗口_按钮3_被单击(); });
    connect(按钮2, &QPushButton::clicked, this, [this] { _公告窗口_按钮2_被单击(); });
}

void NoticeWindow::_公告窗口_按钮1_被单击() {
    auto 取页 = 在线操作(壳_, {主机项::软件网站});
    if (!取页) return;
    std::string 文本;
    {
        // Ends with this block, so the text is declared outside it to be used afterwards.
        const 等待光标 等待;
        文本 = 查看公告文本(取页->取网页文本(取页->设置().软件网站主机, 公告文件路径));
    }
    // Right after what is there, no line end between two notices; as text,
    // whatever markup the notice holds.
    QTextCursor 光标(编辑框1->document());
    // A new cursor stands at position 0; without this move the notice would land above the banner.
    光标.movePosition(QTextCursor::End);
    光标.insertText(显示文本(文本));
}

void NoticeWindow::_公告窗口_按钮3_被单击() { 打开主机网页(壳_, 主机项::软件网站, 留言页路径); }

void NoticeWindow::_公告窗口_按钮2_被单击() { reject(); }

}  // namespace lanshu
