#include "recommend/custom_base_page.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/data_folder.h"
#include "kit/gbk_edit.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "recommend/custom_base.h"

namespace lanshu {

namespace {

constexpr int 框上 = 24, 框宽 = 140, 框高 = 250, 钮上 = 280;

}  // namespace

CustomBasePage::CustomBasePage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    // Three boxes in a row, each under its label: the custom base, the
    // converted lines, the raw input.
    auto 文本框 = [this](const char* 名字, const char* 标签名, const char* 标签文字, int 左) {
        auto* 框 = new GbkEdit(this);
        框->setObjectName(中(名字));
        框->setGeometry(左, 框上, 框宽, 框高);
        框->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* 标签 = new QLabel(中(标签文字), this);
        标签->setObjectName(QString::fromLatin1(标签名));
        标签->setGeometry(左, 4, 框宽, 18);
        标签->setBuddy(框);
        return 框;
    };
    auto 按钮 = [this](const char* 名字, const char* 文字, QRect 位置) {
        auto* 钮 = new QPushButton(中(文字), this);
        钮->setObjectName(中(名字));
        钮->setGeometry(位置);
        return 钮;
    };
    自定义大底编辑框 = 文本框("自定义大底编辑框", "customBaseLabel", "自定义大底", 8);
    按钮7 = 按钮("按钮7", "打开大底文件", {8, 钮上, 88, 26});
    按钮10 = 按钮("按钮10", "清空", {100, 钮上, 48, 26});
    超级按钮2 = 按钮("超级按钮2", "<--", {154, 110, 32, 24});
    超级按钮3 = 按钮("超级按钮3", "-->", {154, 142, 32, 24});
    分割后编辑框 = 文本框("分割后编辑框", "convertedLabel", "转换后数据", 190);
    按钮8 = 按钮("按钮8", "转换格式", {190, 钮上, 88, 26});
    按钮11 = 按钮("按钮11", "清空", {282, 钮上, 48, 26});
    超级按钮1 = 按钮("超级按钮1", "-->", {336, 126, 32, 24});
    待分割编辑框 = 文本框("待分割编辑框", "rawLabel", "转换前数据", 372);
    按钮9 = 按钮("按钮9", "打开文件", {372, 钮上, 88, 26});
    按钮12 = 按钮("按钮12", "清空", {464, 钮上, 48, 26});

    auto* 格式组 = new QGroupBox(中("数据格式转换"), this);
    格式组->setObjectName(QStringLiteral("conversionGroup"));
    格式组->setGeometry(548, 8, 112, 96);
    auto 单选 = [格式组](const char* 名字, const char* 文字, int 上) {
        auto* 钮 = new QRadioButton(中(文字), 格式组);
        钮->setObjectName(中(名字));
        钮->setGeometry(12, 上, 92, 20);
        return 钮;
    };
    分割符号单选框 = 单选("分割符号单选框", "分割符号", 22);
    添加空格单选框 = 单选("添加空格单选框", "添加空格", 45);
    删除空格单选框 = 单选("删除空格单选框", "删除空格", 68);

    编辑框7 = new QLineEdit(this);
    编辑框7->setObjectName(中("编辑框7"));
    编辑框7->setGeometry(548, 134, 112, 24);
    auto* 分割符号标签 = new QLabel(中("输入分割符号"), this);
    分割符号标签->setObjectName(QStringLiteral("separatorLabel"));
    分割符号标签->setGeometry(548, 112, 112, 18);
    分割符号标签->setBuddy(编辑框7);

    connect(按钮8, &QPushButton::clicked, this, [this] { _按钮8_被单击(); });
    connect(超级按钮2, &QPushButton::clicked, this, [this] { _超级按钮2_被单击(); });
    connect(超级按钮3, &QPushButton::clicked, this, [this] { _超级按钮3_被单击(); });
    connect(超级按钮1, &QPushButton::clicked, this, [this] { _超级按钮1_被单击(); });
    connect(按钮7, &QPushButton::clicked, this, [this] { _按钮7_被单击(); });
    connect(按钮9, &QPushButton::clicked, this, [this] { _按钮9_被单击(); });
    connect(按钮10, &QPushButton::clicked, this, [this] { _按钮10_被单击(); });
    connect(按钮11, &QPushButton::clicked, this, [this] { _按钮11_被单击(); });
    connect(按钮12, &QPushButton::clicked, this, [this] { _按钮12_被单击(); });
}

void CustomBasePage::选中添加空格() { 添加空格单选框->setChecked(true); }

const std::string& CustomBasePage::自定义大底() const { return 自定义大底编辑框->内容(); }

void CustomBasePage::送入待分割(std::string 文本) {
    待分割编辑框->置内容(std::move(文本));
    壳_.选择分析页(分析页::自定义大底);
}

void CustomBasePage::_按钮8_被单击() {
    转换模式 模式 = 转换模式::无;
    if (添加空格单选框->isChecked())
        模式 = 转换模式::添加空格;
    else if (删除空格单选框->isChecked())
        模式 = 转换模式::删除空格;
    else if (分割符号单选框->isChecked())
        模式 = 转换模式::分割符号;
    分割后编辑框->置内容(转换格式(待分割编辑框->内容(), 模式, 框内文本(编辑框7->text())));
}

void CustomBasePage::_超级按钮2_被单击() {
    自定义大底编辑框->置内容(取入自定义大底(分割后编辑框->内容()));
}

void CustomBasePage::_超级按钮3_被单击() {
    分割后编辑框->置内容(自定义大底编辑框->内容());
    自定义大底编辑框->置内容({});
}

void CustomBasePage::_超级按钮1_被单击() { 待分割编辑框->置内容(分割后编辑框->内容()); }

std::optional<std::string> CustomBasePage::打开文本文件() {
    const auto 路径 = 壳_.平台().选择打开文件(中("文本文件 (*.txt)"));
    if (!路径) return std::nullopt;
    auto 内容 = 读取文件(std::filesystem::path(QFile::encodeName(*路径).toStdString()));
    if (!内容)
        壳_.平台().显示消息(中("无法读取文件：\n") + *路径, {}, 消息图标::警告, 消息按钮::确定);
    return 内容;
}

void CustomBasePage::_按钮7_被单击() {
    if (auto 内容 = 打开文本文件()) 自定义大底编辑框->置内容(std::move(*内容));
}

void CustomBasePage::_按钮9_被单击() {
    if (auto 内容 = 打开文本文件()) 待分割编辑框->置内容(std::move(*内容));
}

void CustomBasePage::_按钮10_被单击() { 自定义大底编辑框->置内容({}); }
void CustomBasePage::_按钮11_被单击() { 分割后编辑框->置内容({}); }
void CustomBasePage::_按钮12_被单击() { 待分割编辑框->置内容({}); }

}  // namespace lanshu
