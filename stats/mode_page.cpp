#include "stats/mode_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "kit/report_list.h"
#include "kit/shell.h"
#include "kit/ui_text.h"
#include "stats/curve_panel.h"
#include "stats/hit_list.h"
#include "stats/hit_tables.h"

namespace lanshu {

namespace {

曲线设置 模式曲线设置() {
    const QColor 红(255, 0, 0), 蓝(0, 0, 255), 黄(255, 255, 0), 绿(0, 255, 0), 白(255, 255, 255);
    曲线设置 设;
    设.图名 = "曲线图";
    设.图标题 = "模 式 中 奖 曲 线 图";
    设.首单选框 = 1;
    设.选项 = {{"1", 红}, {"2", 蓝}, {"3", 黄}, {"4", 绿},  {"5", 红},  {"6", 蓝},          {"7", 绿},
               {"8", 黄}, {"9", 红}, {"10", 绿}, {"11", 白}, {"12", 黄}, {"模式中奖统计", 红}};
    设.选项宽 = {34, 34, 34, 34, 34, 34, 34, 34, 34, 40, 40, 40, 104};
    设.期数框名 = "编辑框15";
    设.值数 = 模式曲线值数;
    return 设;
}

}  // namespace

ModePage::ModePage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    QStringList 表头{中("期号"), 中("奖号")};
    for (int k = 1; k <= 12; ++k) 表头 << QString::number(k);
    超级列表框1 = 新报表(this, 中("超级列表框1"), 表头,
                        {80, 60, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37});
    超级列表框1->setGeometry(4, 4, 656, 252);
    列表_ = std::make_unique<命中列表>(超级列表框1);

    auto 按钮 = [this](const char* 名字, const char* 文字, QRect 位置) {
        auto* 钮 = new QPushButton(中(文字), this);
        钮->setObjectName(中(名字));
        钮->setGeometry(位置);
        return 钮;
    };
    auto 选择框 = [this](const char* 名字, const char* 文字, QRect 位置, bool 选中) {
        auto* 框 = new QCheckBox(中(文字), this);
        框->setObjectName(中(名字));
        框->setGeometry(位置);
        框->setChecked(选中);
        return 框;
    };
    显示模式超级按钮 = 按钮("显示模式超级按钮", "显示模式", {16, 264, 80, 32});
    // Clear of the step-1 buttons and of the frame line 标签7 wherever the
    // filter moves it (left 280 to 336).
    超级按钮4 = 按钮("超级按钮4", "打开曲线图", {196, 264, 80, 32});
    auto* 继续 = 按钮("继续选择模式超级按钮", "继续选择模式", {112, 264, 88, 32});
    继续->hide();
    单元_.放(单元::显示模式超级按钮, 显示模式超级按钮);
    单元_.放(单元::选择模式超级按钮, 按钮("选择模式超级按钮", "选择模式", {112, 264, 80, 32}));
    单元_.放(单元::继续选择模式超级按钮, 继续);
    单元_.放(单元::保留模式选择框,
             选择框("保留模式选择框", "保留模式( X )", {472, 264, 104, 16}, false));
    单元_.放(单元::排除模式选择框, 选择框("排除模式选择框", "排除模式( X )", {472, 288, 104, 16}, true));
    单元_.放(单元::以大底为准选择框, 选择框("以大底为准选择框", "以大底为准", {320, 264, 88, 16}, true));
    单元_.放(单元::自定义大底选择框, 选择框("自定义大底选择框", "自定义大底", {320, 280, 80, 16}, false));
    单元_.放(单元::不以大底为准选择框,
             选择框("不以大底为准选择框", "不以大底为准", {320, 296, 104, 16}, false));
    auto 线 = [this](const char* 名字, QFrame::Shape 形, QRect 位置) {
        auto* f = new QFrame(this);
        f->setObjectName(中(名字));
        f->setFrameStyle(形 | QFrame::Sunken);
        f->setGeometry(位置);
        return f;
    };
    单元_.放(单元::标签6, 线("标签6", QFrame::HLine, {288, 258, 345, 4}));
    单元_.放(单元::标签7, 线("标签7", QFrame::VLine, {288, 258, 4, 56}));

    曲线_ = std::make_unique<曲线面板>(
        this, 超级列表框1, 超级按钮4, 模式曲线设置(), [this](int i) { _单选框_被单击(i); },
        [this] { _编辑框15_内容被改变(); });

    connect(显示模式超级按钮, &QPushButton::clicked, this, [this] { _显示模式超级按钮_被单击(); });
    connect(超级按钮4, &QPushButton::clicked, this, [this] { _超级按钮4_被单击(); });
}

ModePage::~ModePage() = default;

void ModePage::追加缓存行(std::string 缓存文本) { 列表_->追加缓存行(std::move(缓存文本)); }

void ModePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    列表_->已显示();
}

void ModePage::_显示模式超级按钮_被单击() {
    壳_.隐藏启动图片();
    const auto 表 = 生成模式命中表(壳_.隐藏().间距分析编辑框);
    壳_.开始进度(static_cast<int>(表.行集.size()) + 1);
    壳_.清空输出(false);
    // Every run starts from nothing: no row of the start-up or of an earlier run stays.
    列表_->重建(表.缓存文本);
    壳_.结束进度();
    // While the chart is open the table stays hidden behind it, so the
    // toggle, whose state is the table's visibility, still closes the chart.
    if (!曲线_->已打开()) 超级列表框1->show();
    壳_.清空输出(true);

    单元_.设置可见(单元::显示模式超级按钮, false);
    单元_.设置可见(单元::选择模式超级按钮, true);
    单元_.设置左边(单元::选择模式超级按钮, 96);
    单元_.设置可见(单元::继续选择模式超级按钮, false);

    // Derived data, rebuilt by this button: a failed write is not reported,
    // and the atomic write never leaves half a file.
    壳_.目录().写全部(模式缓存文件名, 表.缓存文本);
    壳_.隐藏().模式曲线图编辑框 = 表.曲线数据;
    壳_.目录().写全部(模式曲线文件名, 表.曲线数据);
}

void ModePage::_超级按钮4_被单击() {
    if (曲线_->切换(壳_.隐藏().模式曲线图编辑框, 壳_.平台())) 刷新曲线图(壳_);
}

void ModePage::_单选框_被单击(int) { 刷新曲线图(壳_); }

void ModePage::_编辑框15_内容被改变() { 刷新曲线图(壳_); }

void ModePage::绘制曲线() { 曲线_->绘制(); }

曲线图接口* ModePage::曲线图() const { return 曲线_->图(); }

}  // namespace lanshu
