#include "recommend/base_maker_page.h"

#include <QLabel>
#include <QPushButton>

#include "kit/gbk_edit.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "recommend/base_maker.h"
#include "recommend/custom_base_page.h"

namespace lanshu {

BaseMakerPage::BaseMakerPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    // The boxes have no label: each carries its unit name.
    auto 文本框 = [this](const char* 名字, int 左) {
        auto* 框 = new GbkEdit(this);
        框->setObjectName(中(名字));
        框->setAccessibleName(中(名字));
        框->setGeometry(左, 8, 250, 250);
        框->setLineWrapMode(QPlainTextEdit::NoWrap);
        return 框;
    };
    auto 标签 = [this](const char* 名字, int 左) {
        auto* 签 = new QLabel(this);
        签->setObjectName(中(名字));
        签->setGeometry(左, 262, 250, 18);
        return 签;
    };
    auto 按钮 = [this](const char* 名字, const char* 文字, QRect 位置) {
        auto* 钮 = new QPushButton(中(文字), this);
        钮->setObjectName(中(名字));
        钮->setGeometry(位置);
        return 钮;
    };
    编辑框13 = 文本框("编辑框13", 8);
    标签28 = 标签("标签28", 8);
    按钮14 = 按钮("按钮14", "打开文件", {8, 286, 80, 26});
    按钮15 = 按钮("按钮15", "清空", {94, 286, 60, 26});
    按钮13 = 按钮("按钮13", "统计", {270, 116, 80, 30});
    编辑框14 = 文本框("编辑框14", 362);
    标签27 = 标签("标签27", 362);
    按钮16 = 按钮("按钮16", "清空", {362, 286, 60, 26});
    按钮17 = 按钮("按钮17", "结果送入大底", {428, 286, 110, 26});

    connect(按钮13, &QPushButton::clicked, this, [this] { _按钮13_被单击(); });
    connect(按钮14, &QPushButton::clicked, this, [this] { _按钮14_被单击(); });
    connect(按钮15, &QPushButton::clicked, this, [this] { _按钮15_被单击(); });
    connect(按钮16, &QPushButton::clicked, this, [this] { _按钮16_被单击(); });
    connect(按钮17, &QPushButton::clicked, this, [this] { _按钮17_被单击(); });
}

void BaseMakerPage::_按钮13_被单击() {
    const std::string& 输入 = 编辑框13->内容();
    编辑框14->置内容(重复次数统计(输入));
    标签28->setText(显示文本(共有行数(输入)));
    标签27->setText(显示文本(共有行数(编辑框14->内容())));
}

void BaseMakerPage::_按钮14_被单击() {
    if (auto 内容 = 壳_.页面().自定义大底页->打开文本文件()) 编辑框13->置内容(std::move(*内容));
}

void BaseMakerPage::_按钮15_被单击() { 编辑框13->置内容({}); }
void BaseMakerPage::_按钮16_被单击() { 编辑框14->置内容({}); }

void BaseMakerPage::_按钮17_被单击() { 壳_.页面().自定义大底页->送入待分割(编辑框14->内容()); }

}  // namespace lanshu
