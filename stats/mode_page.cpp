#include "stats/mode_page.h"

#include "app/report_list.h"
#include "app/shell.h"
#include "data/history.h"

namespace lanshu {

namespace {
constexpr std::size_t 模式表列数 = 14;
}

ModePage::ModePage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    QStringList 表头{QString::fromUtf8("期号"), QString::fromUtf8("奖号")};
    for (int k = 1; k <= 12; ++k) 表头 << QString::number(k);
    超级列表框1 = 新报表(this, QString::fromUtf8("超级列表框1"), 表头,
                        {80, 60, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37, 37});
    超级列表框1->setGeometry(4, 4, 656, 252);
}

void ModePage::追加缓存行(std::string_view 缓存文本) {
    追加报表行(超级列表框1, 表格重载(缓存文本, 模式表列数));
}

}  // namespace lanshu
