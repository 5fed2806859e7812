#include "stats/string_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "kit/report_list.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "stats/curve_panel.h"
#include "stats/hit_list.h"
#include "stats/hit_tables.h"

namespace lanshu {

namespace {

曲线设置 字串曲线设置() {
    const QColor 红(255, 0, 0), 蓝(0, 0, 255), 黄(255, 255, 0), 绿(0, 255, 0);
    曲线设置 设;
    设.图名 = "曲线图1";
    设.图标题 = "字 串 中 奖 曲 线 图";
    设.首单选框 = 14;
    设.选项 = {{"1", 红}, {"2", 蓝}, {"3", 黄}, {"4", 绿}, {"5", 红}, {"6", 蓝}, {"7", 绿}, {"8", 黄}};
    设.选项宽 = {40, 40, 40, 40, 40, 40, 40, 40};
    设.期数框名 = "编辑框11";
    设.值数 = 字串曲线值数;
    return 设;
}

}  // namespace

StringPage::StringPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    QStringList 表头{中("     期   号"), 中(" 奖  号")};
    for (int k = 1; k <= 8; ++k) 表头 << QString::number(k);
    超级列表框2 = 新报表(this, 中("超级列表框2"), 表头, {120, 80, 50, 50, 50, 50, 50, 50, 50, 50});
    超级列表框2->setGeometry(4, 4, 656, 252);
    列表_ = std::make_unique<命中列表>(超级列表框2);

    auto 按钮 = [this](const char* 名字, const char* 文字, QRect 位置) {
        auto* 钮 = new QPushButton(中(文字), this);
        钮->setObjectName(中(名字));
        钮->setGeometry(位置);
        return 钮;
    };
    auto 放 = [this](单元 u, QWidget* w, const char* 名字, QRect 位置) {
        w->setObjectName(中(名字));
        w->setGeometry(位置);
        单元_.放(u, w);
    };
    显示字符串超级按钮 = 按钮("显示字符串超级按钮", "显示字符串", {16, 280, 80, 32});
    超级按钮5 = 按钮("超级按钮5", "打开曲线图", {184, 280, 80, 32});
    单元_.放(单元::显示字符串超级按钮, 显示字符串超级按钮);
    单元_.放(单元::选择字符串超级按钮, 按钮("选择字符串超级按钮", "选择字符串", {96, 280, 80, 32}));

    auto* 保留 = new QCheckBox(中("保留"), this);
    保留->setChecked(true);
    放(单元::保留选择框, 保留, "保留选择框", {272, 280, 56, 16});
    放(单元::排除选择框, new QCheckBox(中("排除"), this), "排除选择框", {272, 296, 48, 16});

    // The part radios: one group of their own, apart from the chart's selectors.
    auto* 部分组 = new QButtonGroup(this);
    struct 部分 {
        单元 u;
        const char* 名字;
        const char* 标题;
        int 左, 宽;
    };
    const 部分 部分们[] = {
        {单元::保留1单选框, "保留1单选框", "保留 1", 336, 56},
        {单元::保留2单选框, "保留2单选框", "保留 2", 392, 56},
        {单元::保留3单选框, "保留3单选框", "保留 3", 448, 56},
        {单元::保留12单选框, "保留12单选框", "保留1-2", 512, 64},
        {单元::保留23单选框, "保留23单选框", "保留2-3", 576, 64},
    };
    for (const auto& p : 部分们) {
        auto* 钮 = new QRadioButton(中(p.标题), this);
        部分组->addButton(钮);
        放(p.u, 钮, p.名字, {p.左, 288, p.宽, 16});
    }
    单元_.设置选中(单元::保留2单选框, true);

    // The frame round the keep/exclude boxes and the part radios.
    auto 线 = [this](QFrame::Shape 形) {
        auto* f = new QFrame(this);
        f->setFrameStyle(形 | QFrame::Sunken);
        return f;
    };
    放(单元::标签4, 线(QFrame::HLine), "标签4", {264, 272, 382, 4});
    放(单元::标签5, 线(QFrame::VLine), "标签5", {264, 272, 4, 44});
    放(单元::标签3, 线(QFrame::VLine), "标签3", {642, 272, 4, 44});

    曲线_ = std::make_unique<曲线面板>(
        this, 超级列表框2, 超级按钮5, 字串曲线设置(), [this](int i) { _单选框_被单击(i); },
        [this] { _编辑框11_内容被改变(); });

    connect(显示字符串超级按钮, &QPushButton::clicked, this, [this] { _显示字符串超级按钮_被单击(); });
    connect(超级按钮5, &QPushButton::clicked, this, [this] { _超级按钮5_被单击(); });
}

StringPage::~StringPage() = default;

void StringPage::追加缓存行(std::string 缓存文本) { 列表_->追加缓存行(std::move(缓存文本)); }

void StringPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    列表_->已显示();
}

void StringPage::_显示字符串超级按钮_被单击() {
    const auto 表 = 生成字符串统计表(壳_.隐藏().启动提取数据编辑框);
    壳_.开始进度(static_cast<int>(表.行集.size()) + 1);
    壳_.隐藏().字串曲线图编辑框 = 表.曲线数据;
    // Every run starts from nothing: no row of the start-up or of an earlier run stays.
    列表_->重建(表.缓存文本);
    壳_.结束进度();
    // While the chart is open the table stays hidden behind it, so the
    // toggle, whose state is the table's visibility, still closes the chart.
    if (!曲线_->已打开()) 超级列表框2->show();

    for (单元 u : {单元::选择字符串超级按钮, 单元::保留选择框, 单元::排除选择框, 单元::保留1单选框,
                   单元::保留2单选框, 单元::保留3单选框, 单元::保留12单选框, 单元::保留23单选框,
                   单元::标签3, 单元::标签4, 单元::标签5})
        单元_.设置可见(u, true);
    壳_.显示标签2();
    单元_.设置可见(单元::显示字符串超级按钮, false);

    // Derived data, rebuilt by this button: a failed write is not reported,
    // and the atomic write never leaves half a file.
    壳_.目录().写全部(字串缓存文件名, 表.缓存文本);
    壳_.目录().写全部(字串曲线文件名, 表.曲线数据);
}

void StringPage::_超级按钮5_被单击() {
    if (曲线_->切换(壳_.隐藏().字串曲线图编辑框, 壳_.平台())) 刷新曲线图(壳_);
}

void StringPage::_单选框_被单击(int) { 刷新曲线图(壳_); }

void StringPage::_编辑框11_内容被改变() { 刷新曲线图(壳_); }

void StringPage::绘制曲线() { 曲线_->绘制(); }

曲线图接口* StringPage::曲线图() const { return 曲线_->图(); }

}  // namespace lanshu
