/*
 * Builds the data update page and runs its two ways of changing the draw history: download and
 * manual entry. Each compares its input with the history carrier through a function that returns a
 * decision and a message, and this page then acts on it. Both write through one method, and the
 * main window is closed only after a successful write.
 */
#include "online/data_update_page.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/history.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "kit/wait_cursor.h"
#include "online/online_actions.h"

namespace lanshu {

DataUpdatePage::DataUpdatePage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    auto* 分组框1 = new QGroupBox(中("选择下载服务器"), this);
    分组框1->setObjectName(中("分组框1"));
    分组框1->setGeometry(40, 16, 592, 64);
    单选框22 = new QRadioButton(中("一号服务器"), 分组框1);
    单选框22->setObjectName(中("单选框22"));
    单选框22->setGeometry(96, 28, 160, 24);
    单选框22->setChecked(true);
    // Sharing the group box as parent makes the two radio buttons exclusive.
    单选框23 = new QRadioButton(中("二号服务器"), 分组框1);
    单选框23->setObjectName(中("单选框23"));
    单选框23->setGeometry(336, 28, 160, 24);

    auto* 外形框1 = new QFrame(this);
    外形框1->setObjectName(中("外形框1"));
    外形框1->setFrameShape(QFrame::StyledPanel);
    外形框1->setGeometry(40, 96, 592, 144);
    auto* 透明标签21 = new QLabel(
        中("手工输入数据的格式为：顶格输入7位期号，  空1格输入3位奖号。 如：2006060 985"), 外形框1);
    透明标签21->setObjectName(中("透明标签21"));
    透明标签21->setGeometry(16, 16, 560, 48);
    透明标签21->setWordWrap(true);
    auto* 透明标签20 = new QLabel(中("      输入数据："), 外形框1);
    透明标签20->setObjectName(中("透明标签20"));
    透明标签20->setGeometry(16, 88, 136, 24);
    手工更新数据编辑框 = new QLineEdit(外形框1);
    手工更新数据编辑框->setObjectName(中("手工更新数据编辑框"));
    手工更新数据编辑框->setGeometry(160, 88, 240, 24);
    透明标签20->setBuddy(手工更新数据编辑框);

    auto 按钮 = [this](const char* 名字, const char* 文字, int 左) {
        auto* 钮 = new QPushButton(中(文字), this);
        钮->setObjectName(中(名字));
        钮->setGeometry(左, 262, 112, 30);
        return 钮;
    };
    按钮4 = 按钮("按钮4", "在线更新数据", 144);
    按钮5 = 按钮("按钮5", "手工更新数据", 280);
    按钮6 = 按钮("按钮6", " 退  出", 416);
    connect(按钮4, &QPushButton::clicked, this, [this] { _按钮4_被单击(); });
    connect(按钮5, &QPushButton::clicked, this, [this] { _按钮5_被单击(); });
    connect(按钮6, &QPushButton::clicked, this, [this] { _按钮6_被单击(); });
}

void DataUpdatePage::_按钮4_被单击() {
    // One action for both sources: a host that gave no answer is not asked
    // again, also when source 2 is the same host as source 1.
    auto 取页 = 在线操作(壳_, {主机项::一号服务器, 主机项::二号服务器});
    if (!取页) return;
    bool 换二号 = false;
    if (单选框22->isChecked())
        换二号 = 下载并判定(下载源::一号服务器, *取页) == 下载结论::换二号服务器;
    // Source 2 runs when it was chosen or when source 1's verdict asks for it. Its own verdict is
    // not used, so one click makes at most two downloads.
    if (单选框23->isChecked() || 换二号) 下载并判定(下载源::二号服务器, *取页);
}

下载结论 DataUpdatePage::下载并判定(下载源 源, 操作取页& 取页) {
    壳_.准备输出();
    壳_.显示下载标签(true);
    壳_.开始进度(100, 5);
    std::string 列表;
    {
        const 等待光标 等待;
        列表 = 下载开奖列表(源, 取页, [this](int 位置) { 壳_.设置进度(位置); });
    }
    // The list stays on show; the file receives exactly these bytes.
    壳_.完成输出(列表);
    壳_.设置进度(100);
    壳_.结束进度();
    壳_.显示下载标签(false);

    // Decided against the history held in memory, not a fresh read of the file.
    const 下载判定 判定 = 判定下载(源, 壳_.隐藏().启动提取数据编辑框, 列表);
    switch (判定.结论) {
    case 下载结论::换二号服务器:
    case 下载结论::结束:
        壳_.平台().显示(判定.消息);
        break;
    case 下载结论::首次创建:
        壳_.平台().显示(判定.消息);
        // If the write fails, 改写历史 has already told the user and the window stays open.
        if (改写历史(列表)) 壳_.关闭主窗口();
        break;
    case 下载结论::询问更新:
        // The && order matters: the file is touched only after the user has answered 确定.
        if (壳_.平台().显示(判定.消息, 消息按钮::确定取消) == 消息回答::确定 && 改写历史(列表)) {
            壳_.平台().显示(更新完毕消息());
            壳_.关闭主窗口();
        }
        break;
    }
    return 判定.结论;
}

void DataUpdatePage::_按钮5_被单击() {
    const 手工更新 结果 =
        手工更新数据(框内文本(手工更新数据编辑框->text()), 壳_.隐藏().启动提取数据编辑框);
    if (!结果.写入) {
        壳_.平台().显示(结果.消息);
        // Cleared only when the result asks for it; otherwise the entry stays for the user to
        // correct.
        if (结果.清空输入框) 手工更新数据编辑框->clear();
        return;
    }
    if (!改写历史(结果.新历史)) return;
    壳_.平台().显示(更新完毕消息());
    壳_.关闭主窗口();
}

// The file is written before the carrier is replaced, so after a failed write the carrier still
// holds the old history and later decisions compare against that. Callers must go on only when
// this returns true.
bool DataUpdatePage::改写历史(const std::string& 新历史) {
    const 写入结果 结果 = 壳_.目录().写全部(历史文件名, 新历史);
    if (!结果) {
        壳_.平台().显示(写入失败消息(结果));
        return false;
    }
    壳_.隐藏().启动提取数据编辑框 = 新历史;
    return true;
}

void DataUpdatePage::_按钮6_被单击() {
    // Hides the tab control that holds this page, then brings the start picture's page forward;
    // nothing typed is saved or cleared.
    壳_.显示分析夹(false);
    壳_.选择主页(主页::启动图片);
}

}  // namespace lanshu
