#include "recommend/calculator_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/report_list.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "recommend/calculator.h"

namespace lanshu {

CalculatorPage::CalculatorPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    const 倍投输入 默认;
    int 上 = 24;
    auto 输入框 = [this, &上](const char* 名字, const char* 标签文字, const std::string& 值) {
        auto* 框 = new QLineEdit(显示文本(值), this);
        框->setObjectName(中(名字));
        框->setGeometry(140, 上, 80, 24);
        auto* 标签 = new QLabel(中(标签文字), this);
        标签->setObjectName(QString::fromUtf8(名字) + QStringLiteral("Label"));
        标签->setGeometry(16, 上 + 3, 120, 18);
        标签->setBuddy(框);
        上 += 36;
        return 框;
    };
    投入期数编辑框 = 输入框("投入期数编辑框", "投入期数", 默认.投入期数);
    投入句数编辑框 = 输入框("投入句数编辑框", "投入注数", 默认.投入句数);
    起始倍数编辑框 = 输入框("起始倍数编辑框", "起始倍数", 默认.起始倍数);
    单句奖金编辑框 = 输入框("单句奖金编辑框", "单注奖金", 默认.单句奖金);
    最多投入资金编辑框 = 输入框("最多投入资金编辑框", "最多投入资金", 默认.最多投入资金);
    预期收益率编辑框 = 输入框("预期收益率编辑框", "预期收益率（%）", 默认.预期收益率);

    计算收益按钮 = new QPushButton(中("计       算"), this);
    计算收益按钮->setObjectName(中("计算收益按钮"));
    计算收益按钮->setGeometry(40, 上 + 16, 160, 32);
    connect(计算收益按钮, &QPushButton::clicked, this, [this] { _计算收益按钮_被单击(); });

    倍投超级列表框 = 新报表(this, 中("倍投超级列表框"),
                            {中("期数"), 中("倍数"), 中("本期投入"), 中("累计投入"), 中("本期收益"),
                             中("累计收益"), 中("收益率")},
                            {44, 52, 66, 66, 66, 66, 62});
    倍投超级列表框->setGeometry(236, 8, 428, 344);  // clear of the progress strip
}

void CalculatorPage::_计算收益按钮_被单击() {
    const 倍投输入 输入{框内文本(投入期数编辑框->text()),     框内文本(投入句数编辑框->text()),
                        框内文本(起始倍数编辑框->text()),     框内文本(单句奖金编辑框->text()),
                        框内文本(最多投入资金编辑框->text()), 框内文本(预期收益率编辑框->text())};
    const 倍投结果 结果 = 计算倍投表(输入);
    if (!结果.消息.文本.empty()) {
        壳_.平台().显示(结果.消息);
        return;
    }
    std::string 行文本;
    for (const auto& 行 : 结果.倍投表) 追加报表行(行文本, 倍投行文本(行));
    倍投超级列表框->内容().清空();
    倍投超级列表框->内容().追加(std::move(行文本));
}

}  // namespace lanshu
