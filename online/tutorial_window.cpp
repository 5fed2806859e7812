#include "online/tutorial_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/click_label.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "kit/wait_cursor.h"
#include "online/notices.h"
#include "online/online_actions.h"

namespace lanshu {

namespace {

constexpr int 左边 = 16;
constexpr int 行距 = 28;
constexpr int 行高 = 22;

}  // namespace

TutorialWindow::TutorialWindow(Shell& 壳, QWidget* parent) : QDialog(parent), 壳_(壳) {
    setObjectName(QStringLiteral("教程窗口"));
    setWindowTitle(QStringLiteral("选择教程"));
    setFixedSize(380, 304);

    int 顶 = 12;
    const auto 行 = [this, &顶](const char* 名, const char* 字) {
        auto* 标签 = new ClickLabel(this);
        标签->setObjectName(QString::fromUtf8(名));
        标签->setText(QString::fromUtf8(字));
        标签->setGeometry(左边, 顶, width() - 2 * 左边, 行高);
        顶 += 行距;
        return 标签;
    };
    const auto 框 = [this](int n, int 左, int 上, int 宽) {
        auto* 框 = new QLineEdit(this);
        框->setObjectName(QStringLiteral("编辑框%1").arg(n));
        框->setAccessibleName(框->objectName());
        框->setReadOnly(true);
        框->setGeometry(左, 上, 宽, 行高);
        编辑框[static_cast<std::size_t>(n - 1)] = 框;
    };
    // A notice box covers the blank between the parentheses of its line.
    const auto 括号内 = [&框](int n, const QLabel* 标签) {
        const QString 字 = 标签->text();
        const QFontMetrics 度(标签->font());
        const qsizetype 起 = 字.indexOf(QStringLiteral("（")) + 1;
        qsizetype 止 = 起;
        while (止 < 字.size() && 字[止] == u' ') ++止;
        框(n, 标签->x() + 度.horizontalAdvance(字.left(起)), 标签->y(),
           度.horizontalAdvance(字.mid(起, 止 - 起)));
    };

    文字教程透明标签 = 行("文字教程透明标签", "一） 点击打开文字教程");
    透明标签1 = 行("透明标签1", "二） 点击在线收看视频教程 （                               ）。");
    透明标签2 = 行("透明标签2", "三） 点击在线收看视频教程 （                               ).");
    透明标签5 = 行("透明标签5", "四） 点击在线收看视频教程 （                               ).");
    透明标签3 = 行("透明标签3", "五） 点击在线收看视频教程 （    三步搞定组选投注过滤      ).");
    括号内(1, 透明标签1);
    括号内(2, 透明标签2);
    括号内(3, 透明标签5);
    框(4, 左边, 顶, width() - 2 * 左边);
    顶 += 行距;
    标签2 = 行("标签2", "点击进入软件下载网站");
    标签3 = new QLabel(QStringLiteral("视频教程在不断更新中"), this);
    标签3->setObjectName(QStringLiteral("标签3"));
    标签3->setGeometry(左边, 顶, width() - 2 * 左边, 行高);

    按钮2 = new QPushButton(QStringLiteral("在线查看视频教程是否更新"), this);
    按钮2->setObjectName(QStringLiteral("按钮2"));
    按钮2->setGeometry(左边, 258, 200, 30);
    按钮1 = new QPushButton(QStringLiteral("退 出"), this);
    按钮1->setObjectName(QStringLiteral("按钮1"));
    按钮1->setGeometry(width() - 左边 - 100, 258, 100, 30);

    const auto 按下 = [this](ClickLabel* 标签, void (TutorialWindow::*处理)()) {
        connect(标签, &ClickLabel::pressed, this, [this, 处理] { (this->*处理)(); });
    };
    按下(文字教程透明标签, &TutorialWindow::_文字教程透明标签_鼠标左键被按下);
    按下(透明标签1, &TutorialWindow::_教程窗口_透明标签1_鼠标左键被按下);
    按下(透明标签2, &TutorialWindow::_教程窗口_透明标签2_鼠标左键被按下);
    按下(透明标签5, &TutorialWindow::_教程窗口_透明标签5_鼠标左键被按下);
    按下(透明标签3, &TutorialWindow::_教程窗口_透明标签3_鼠标左键被按下);
    按下(标签2, &TutorialWindow::_教程窗口_标签2_鼠标左键被按下);
    connect(按钮2, &QPushButton::clicked, this, [this] { _教程窗口_按钮2_被单击(); });
    connect(按钮1, &QPushButton::clicked, this, [this] { _教程窗口_按钮1_被单击(); });
}

void TutorialWindow::打开(std::string_view 路径) { 打开主机网页(壳_, 主机项::软件网站, 路径); }

void TutorialWindow::_文字教程透明标签_鼠标左键被按下() {
    壳_.平台().打开本地网页或告知(QString::fromStdString(壳_.目录().路径(本地帮助文件).string()));
}

void TutorialWindow::_教程窗口_透明标签1_鼠标左键被按下() { 打开(视频教程一路径); }
void TutorialWindow::_教程窗口_透明标签2_鼠标左键被按下() { 打开(视频教程二路径); }
void TutorialWindow::_教程窗口_透明标签5_鼠标左键被按下() { 打开(视频教程三路径); }
void TutorialWindow::_教程窗口_透明标签3_鼠标左键被按下() { 打开(演示页路径()); }
void TutorialWindow::_教程窗口_标签2_鼠标左键被按下() { 打开(""); }

void TutorialWindow::_教程窗口_按钮2_被单击() {
    auto 取页 = 在线操作(壳_, {主机项::软件网站});
    if (!取页) return;
    const 等待光标 等待;
    for (std::size_t i = 0; i < 编辑框.size(); ++i)
        编辑框[i]->setText(显示文本(
            公告内容(取页->取网页文本(取页->设置().软件网站主机, 教程公告文件路径[i]))));
}

void TutorialWindow::_教程窗口_按钮1_被单击() { reject(); }

}  // namespace lanshu
