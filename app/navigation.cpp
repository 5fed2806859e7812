// The toolbar items, menu entries and buttons of the shell that only move
// between pages, and the selectors.

#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>

#include "app/main_window.h"
#include "app/start_picture.h"

namespace lanshu {

void MainWindow::_透明标签1_鼠标左键被按下(QPoint 鼠标位置) {
    画板2->setVisible(false);
    // popup() returns at once; the chosen entry runs from its own signal.
    推荐大底菜单->popup(鼠标位置);
}

void MainWindow::_透明标签3_鼠标左键被按下() {
    QTabWidget* 高级选择夹1 = 分析夹();
    if (高级选择夹1->isHidden()) {
        选择主页(主页::分析);
        高级选择夹1->setVisible(true);
        高级选择夹1显示标志 = 0;
        高级选择夹1->setCurrentIndex(0);
    } else {
        // Already shown: back to its first tab, leaving the page of 选择夹1
        // (the calculator, say) as it is.
        高级选择夹1显示标志 = 0;
        高级选择夹1->setCurrentIndex(0);
    }
}

void MainWindow::_透明标签4_鼠标左键被按下() {
    选择主页(主页::分析);
    QTabWidget* 高级选择夹1 = 分析夹();
    高级选择夹1->setCurrentIndex(4);
    高级选择夹1显示标志 = 1;
    高级选择夹1->setVisible(true);
}

void MainWindow::_倍数计算器_被选择() { 选择主页(主页::倍数计算器); }

void MainWindow::_图形按钮1_被单击() { 关闭主窗口(); }

void MainWindow::_图形按钮2_被单击() { setWindowState(windowState() | Qt::WindowMinimized); }

void MainWindow::只选字符串(int n) {
    for (int i = 0; i < 8; ++i) 字符串选择框[static_cast<std::size_t>(i)]->setChecked(i + 1 == n);
}

void MainWindow::_字符串1选择框_被单击() { 只选字符串(1); }
void MainWindow::_字符串2选择框_被单击() { 只选字符串(2); }
void MainWindow::_字符串3选择框_被单击() { 只选字符串(3); }
void MainWindow::_字符串4选择框_被单击() { 只选字符串(4); }
void MainWindow::_字符串5选择框_被单击() { 只选字符串(5); }
void MainWindow::_字符串6选择框_被单击() { 只选字符串(6); }
void MainWindow::_字符串7选择框_被单击() { 只选字符串(7); }
void MainWindow::_字符串8选择框_被单击() { 只选字符串(8); }

}  // namespace lanshu
