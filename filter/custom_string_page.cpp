/*
 * Builds the custom string page and keeps the result of its last show for step 3. A click on the
 * show button, or on the random button after it has filled the box, runs 显示自定义字符串 on the box text
 * and the shell's history text. The callback prepares the pane and moves the progress bar, and the
 * finished table and parts land in 统计表_ and 段_. Step 3 itself runs elsewhere, through the handler
 * given to 设置第三步.
 */
#include "filter/custom_string_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <random>

#include "filter/steps.h"
#include "kit/shell.h"
#include "kit/ui_text.h"

namespace lanshu {

// Every widget is created with this page as parent, so Qt deletes them with it and the raw
// pointers need no cleanup.
CustomStringPage::CustomStringPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    透明标签18 = new QLabel(中("填入字符串："), this);
    透明标签18->setObjectName(中("透明标签18"));
    透明标签18->setGeometry(16, 12, 80, 16);
    自定义字符串编辑框 = new QLineEdit(显示文本(默认自定义字符串), this);
    自定义字符串编辑框->setObjectName(中("自定义字符串编辑框"));
    自定义字符串编辑框->setGeometry(96, 8, 144, 24);
    // At most 17 characters as typed; a random string of nine digits with
    // their spaces is one longer and goes in whole (a length limit would cut
    // its final space off).
    自定义字符串编辑框->setValidator(new QRegularExpressionValidator(
        QRegularExpression(中(".{0,17}"), QRegularExpression::DotMatchesEverythingOption),
        自定义字符串编辑框));
    透明标签18->setBuddy(自定义字符串编辑框);

    按钮3 = new QPushButton(中("随机字符串"), this);
    按钮3->setObjectName(中("按钮3"));
    按钮3->setGeometry(256, 8, 88, 24);
    标签13 = new QLabel(中("随机字符串为：      位"), this);
    标签13->setObjectName(中("标签13"));
    标签13->setGeometry(352, 12, 144, 16);
    // N lies in the label's gap; the spin buttons are its only way to change.
    编辑框10 = new QSpinBox(this);
    编辑框10->setObjectName(中("编辑框10"));
    编辑框10->setGeometry(436, 8, 40, 24);
    编辑框10->setRange(1, 9);
    编辑框10->setValue(5);
    // Makes the spin box's inner editor read-only, which blocks typing but leaves the arrows
    // working within 1 to 9.
    编辑框10->findChild<QLineEdit*>()->setReadOnly(true);
    标签13->setBuddy(编辑框10);

    显示自定义字符串超级按钮 = new QPushButton(中("显示自定义字符串"), this);
    显示自定义字符串超级按钮->setObjectName(中("显示自定义字符串超级按钮"));
    显示自定义字符串超级按钮->setGeometry(512, 8, 136, 24);

    编辑框8 = new QPlainTextEdit(this);
    编辑框8->setObjectName(中("编辑框8"));
    编辑框8->setAccessibleName(中("编辑框8"));
    编辑框8->setGeometry(16, 40, 632, 208);
    编辑框8->setReadOnly(true);
    编辑框8->setLineWrapMode(QPlainTextEdit::NoWrap);
    编辑框8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont 字体(中("Noto Sans Mono CJK SC"));
    字体.setPixelSize(13);
    编辑框8->setFont(字体);

    选择自定义字符串超级按钮 = new QPushButton(中("选择自定义字符串"), this);
    选择自定义字符串超级按钮->setObjectName(中("选择自定义字符串超级按钮"));
    选择自定义字符串超级按钮->setGeometry(16, 264, 136, 32);
    自定义字符串保留选择框 = new QCheckBox(中("保留"), this);
    自定义字符串保留选择框->setObjectName(中("自定义字符串保留选择框"));
    自定义字符串保留选择框->setGeometry(168, 264, 56, 16);
    自定义字符串保留选择框->setChecked(true);
    自定义字符串排除选择框 = new QCheckBox(中("排除"), this);
    自定义字符串排除选择框->setObjectName(中("自定义字符串排除选择框"));
    自定义字符串排除选择框->setGeometry(168, 284, 56, 16);

    // Names and captions must follow the order of 自定义部分, because 部分() casts the index of the
    // checked radio straight to that enum.
    const char* 名[自定义部分数] = {"自定义0单选框",  "自定义1单选框",  "自定义2单选框", "自定义3单选框",
                                    "自定义01单选框", "自定义12单选框", "自定义23单选框"};
    const char* 标题[自定义部分数] = {"自定义 0", "自定义 1", "自定义 2", "自定义 3",
                                      "自定义0-1", "自定义1-2", "自定义2-3"};
    for (std::size_t i = 0; i < 自定义部分数; ++i) {
        auto* 钮 = new QRadioButton(中(标题[i]), this);
        钮->setObjectName(中(名[i]));
        // Four radios go in the first row and three in the second: i = 5 gives row 1, column 1, so
        // x = 240 + 88 = 328 and y = 264 + 20 = 284.
        const int 行 = i < 4 ? 0 : 1, 列 = i < 4 ? static_cast<int>(i) : static_cast<int>(i) - 4;
        钮->setGeometry(240 + 列 * 88, 264 + 行 * 20, 88, 16);
        部分单选框[i] = 钮;
    }
    部分单选框[static_cast<std::size_t>(自定义部分::一二)]->setChecked(true);

    connect(显示自定义字符串超级按钮, &QPushButton::clicked, this,
            [this] { _显示自定义字符串超级按钮_被单击(); });
    connect(按钮3, &QPushButton::clicked, this, [this] { _按钮3_被单击(); });
    // clicked is emitted for user clicks but not by setChecked, so the handlers can set both boxes
    // without triggering each other.
    connect(自定义字符串保留选择框, &QCheckBox::clicked, this,
            [this] { _自定义字符串保留选择框_被单击(); });
    connect(自定义字符串排除选择框, &QCheckBox::clicked, this,
            [this] { _自定义字符串排除选择框_被单击(); });
    // The handler is looked up at click time, so it may be set after construction; until then a
    // click does nothing.
    connect(选择自定义字符串超级按钮, &QPushButton::clicked, this, [this] {
        if (第三步_) 第三步_();
    });
}

std::string CustomStringPage::自定义字符串() const { return 框内文本(自定义字符串编辑框->text()); }

保留排除 CustomStringPage::方式() const {
    return 自定义字符串排除选择框->isChecked() ? 保留排除::排除 : 保留排除::保留;
}

自定义部分 CustomStringPage::部分() const {
    // The radios share one parent, so Qt keeps them exclusive and the first checked one is the
    // choice. The fallback equals the initial selection.
    for (std::size_t i = 0; i < 自定义部分数; ++i)
        if (部分单选框[i]->isChecked()) return static_cast<自定义部分>(i);
    return 自定义部分::一二;
}

void CustomStringPage::设置第三步(std::function<void()> 处理) { 第三步_ = std::move(处理); }

void CustomStringPage::_显示自定义字符串超级按钮_被单击() {
    // A refused string never reaches the callback, so the pane is not hidden and the old table
    // stays. Otherwise position 0 comes first and clears 统计表_, which makes 已显示() false until the
    // new table is stored.
    const auto 结果 = 显示自定义字符串(自定义字符串(), 壳_.隐藏().启动提取数据编辑框, [this](int 位置) {
        if (位置 == 0) {
            壳_.开始进度(100);
            编辑框8->hide();
            编辑框8->clear();
            统计表_.clear();
        } else {
            壳_.设置进度(位置);
        }
    });
    // Taken over before the refusal check: an empty string empties the parts even though the table
    // on screen remains.
    段_ = 结果.段;
    if (结果.消息) {
        壳_.平台().显示(*结果.消息);
        return;
    }
    统计表_ = *结果.统计表;
    编辑框8->setPlainText(显示文本(统计表_));
    壳_.结束进度();
    编辑框8->show();
}

void CustomStringPage::_按钮3_被单击() {
    // Seeded afresh at every click.
    std::mt19937 源(std::random_device{}());
    std::uniform_int_distribution<int> 数字(0, 9);
    自定义字符串编辑框->setText(显示文本(随机字符串(编辑框10->value(), [&] { return 数字(源); })));
    // Must come after setText, since the show handler reads the string back from the box.
    _显示自定义字符串超级按钮_被单击();
}

// Clicking a box that was already checked would uncheck it; setting both boxes here restores it
// and leaves exactly one checked. 方式() relies on this when it tests only the exclude box.
void CustomStringPage::_自定义字符串保留选择框_被单击() {
    自定义字符串保留选择框->setChecked(true);
    自定义字符串排除选择框->setChecked(false);
}

void CustomStringPage::_自定义字符串排除选择框_被单击() {
    自定义字符串保留选择框->setChecked(false);
    自定义字符串排除选择框->setChecked(true);
}

}  // namespace lanshu
