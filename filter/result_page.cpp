/*
 * Builds the result page at fixed positions and shows the listing and captions of a state passed
 * to it. It keeps no copy of that state: a click just runs the matching handler, and the display
 * changes when 显示状态 is called again.
 */
#include "filter/result_page.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "filter/filter_state.h"
#include "kit/ui_text.h"

namespace lanshu {

ResultPage::ResultPage(Shell&, QWidget* parent) : QWidget(parent) {
    结果编辑框 = new QPlainTextEdit(this);
    结果编辑框->setObjectName(QString::fromUtf8("结果编辑框"));
    结果编辑框->setAccessibleName(QString::fromUtf8("结果编辑框"));
    结果编辑框->setGeometry(48, 8, 568, 240);
    // The saved file is the state's listing, not the box: edits would be lost.
    结果编辑框->setReadOnly(true);
    结果编辑框->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fixed pitch with double-width CJK: the listing is aligned by bytes.
    QFont 字体(QString::fromUtf8("Noto Sans Mono CJK SC"));
    字体.setPixelSize(13);
    结果编辑框->setFont(字体);

    auto 按钮 = [this](const char* 名字, const char* 文字, int 左, int 宽) {
        auto* 钮 = new QPushButton(QString::fromUtf8(文字), this);
        钮->setObjectName(QString::fromUtf8(名字));
        钮->setGeometry(左, 264, 宽, 32);
        return 钮;
    };
    下一步超级按钮 = 按钮("下一步超级按钮", "下一步", 112, 120);
    返回继续模式过滤 = 按钮("返回继续模式过滤", "返回继续模式过滤", 256, 160);
    超级按钮6 = 按钮("超级按钮6", "初始化重新开始", 440, 128);
    // Calling an empty std::function throws, so a button whose handler is not set does nothing.
    const auto 转交 = [](const std::function<void()>& f) {
        if (f) f();
    };
    // The handler is looked up in 操作_ at the click, not copied here, so handlers set or replaced
    // after construction take effect.
    connect(下一步超级按钮, &QPushButton::clicked, this, [this, 转交] { 转交(操作_.下一步); });
    connect(返回继续模式过滤, &QPushButton::clicked, this, [this, 转交] { 转交(操作_.返回); });
    connect(超级按钮6, &QPushButton::clicked, this, [this, 转交] { 转交(操作_.重新开始); });
}

void ResultPage::显示状态(const 过滤状态& 状态) {
    结果编辑框->setPlainText(显示文本(状态.结果编辑框));
    // The captions come from the state's enums, so the texts given in the constructor last until
    // the first call.
    下一步超级按钮->setText(显示文本(标题文本(状态.下一步)));
    返回继续模式过滤->setText(显示文本(标题文本(状态.返回)));
}

void ResultPage::设置操作(操作 处理) { 操作_ = std::move(处理); }

}  // namespace lanshu
