// The start-up: brings the window to its start state, makes sure the data
// folder and the curve files exist, removes what cut-off writes left behind,
// loads and checks the draw history, reloads the hit tables from their
// caches, writes the gap-analysis records and puts up the welcome banner.
// Data errors end the process.

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include "app/main_window.h"
#include "data/gap_records.h"
#include "data/history.h"
#include "filter/result_file.h"
#include "kit/click_label.h"
#include "kit/ui_text.h"
#include "online/upgrade.h"
#include "recommend/custom_base_page.h"
#include "stats/hit_tables.h"
#include "stats/mode_page.h"
#include "stats/string_page.h"

namespace lanshu {

// The program's look; set once (the second call finds it in place).
void 使用窗口样式() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return;
    if (QStyle* 样式 = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(样式);
}

QFont 程序字体(int 像素, bool 粗体) {
    QFont 字体(QStringLiteral("Noto Sans CJK SC"));
    字体.setPixelSize(像素);
    if (粗体) {
        // Bold drawn from the regular face, whose outlines Qt thickens: the
        // face's own bold file costs milliseconds to open at start-up.
        字体.setStyleName(QStringLiteral("Regular"));
        字体.setWeight(QFont::Bold);
    }
    // Chinese and Latin text needs no OpenType shaping: Qt then maps it
    // straight to glyphs, without building HarfBuzz's tables for every size
    // of this large face (scripts that need shaping are still shaped).
    字体.setStyleStrategy(QFont::PreferNoShaping);
    return 字体;
}

void 使用程序外观() {
    QApplication::setFont(程序字体(12));
    使用窗口样式();
}

namespace {

// The temporary files that writes cut off (a kill, a power cut) left of the
// files the program writes: in the data folder, and beside the executable
// the saved results and the upgrader.
void 删除程序的残留临时文件(const 数据目录& 目录) {
    删除残留临时文件(目录.数据文件夹(), [](std::string_view 名) {
        for (const char* 写的 : {历史文件名, 间距分析文件名, 模式缓存文件名, 字串缓存文件名,
                                 模式曲线文件名, 字串曲线文件名})
            if (名 == 写的) return true;
        return false;
    });
    const std::string 升级程序名 = 升级程序路径(目录.运行目录()).filename().string();
    删除残留临时文件(目录.运行目录(), [&](std::string_view 名) {
        return 名 == 升级程序名 || 是选择注数文件名(名);
    });
}

}  // namespace

void MainWindow::精简工具栏() {
    for (int n : {1, 2, 3, 5, 6}) 透明标签[static_cast<std::size_t>(n - 1)]->hide();
    ClickLabel* 更新数据 = 透明标签[3];
    更新数据->move(16, 更新数据->y());
    更新数据->move(更新数据->x(), 48);
    更新数据->resize(更新数据->width(), 392);
    更新数据->resize(489, 更新数据->height());
}

bool MainWindow::_启动窗口_创建完毕() {
    选择夹1->setCurrentIndex(10);  // the start picture
    使用窗口样式();
    目录_.创建文件夹();  // an existing folder or a failure is ignored
    删除程序的残留临时文件(目录_);

    // The curve files exist from the first start on, empty until the
    // statistics build them.
    for (const char* 名 : {模式曲线文件名, 字串曲线文件名})
        if (!目录_.存在(名)) 目录_.写全部(名, {});
    隐藏_.字串曲线图编辑框 = 目录_.读全部(字串曲线文件名);
    隐藏_.模式曲线图编辑框 = 目录_.读全部(模式曲线文件名);

    模式[0]->setChecked(true);
    使用窗口样式();

    // The history: missing, unreadable, wrong length, a bad line, or valid.
    开奖历史 历史 = 载入开奖历史(目录_);
    隐藏_.启动提取数据编辑框 = 历史.文本;
    switch (历史.状态) {
        case 历史状态::缺失:
            精简工具栏();
            平台_.显示(历史.消息);
            break;
        case 历史状态::读取错误:  // a failed read says nothing of its length: kept
        case 历史状态::行错误:    // kept: every start ends the same way
            平台_.显示(历史.消息);
            return false;
        case 历史状态::长度错误:
            平台_.显示(历史.消息);
            目录_.删除(历史文件名);
            return false;
        case 历史状态::有效:
            break;
    }

    // One gap-analysis record per draw, kept and written to jjfx.dat.
    隐藏_.间距分析编辑框 = 生成间距分析记录(历史.工作列表);
    // Usually the file already holds these very records (same history as at
    // the last start); then there is nothing to replace and no sync to wait for.
    if (!目录_.存在(间距分析文件名) || 目录_.读全部(间距分析文件名) != 隐藏_.间距分析编辑框)
        目录_.写全部(间距分析文件名, 隐藏_.间距分析编辑框);

    // The welcome banner replaces whatever the output box held.
    显示编辑框->setPlainText(显示文本(欢迎横幅()));
    显示编辑框->setVisible(true);

    已启动_ = true;
    if (高级选择夹1) 启动页面();  // built already; otherwise when they are
    return true;
}

// The start-up's part on the pages: the converter's mode, and the hit tables
// from their caches followed by the optional extra rows, twice. Only the
// statistics buttons write the caches and the optional tables are never
// written, so reading them when the pages are made gives the rows of the
// start-up.
void MainWindow::启动页面() {
    页面_.自定义大底页->选中添加空格();
    ModePage& 模式页 = *页面_.模式分析页;
    StringPage& 字串页 = *页面_.字符串分析页;
    模式页.追加缓存行(目录_.读全部(模式缓存文件名));
    字串页.追加缓存行(目录_.读全部(字串缓存文件名));
    for (int 次 = 0; 次 < 2; ++次) {
        模式页.追加缓存行(目录_.读全部(模式附加表名));
        字串页.追加缓存行(目录_.读全部(字串附加表名));
    }
}

}  // namespace lanshu
