#include "stats/string_page.h"

#include "app/report_list.h"
#include "app/shell.h"
#include "data/history.h"

namespace lanshu {

namespace {
constexpr std::size_t 字串表列数 = 10;
}

StringPage::StringPage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    QStringList 表头{QString::fromUtf8("     期   号"), QString::fromUtf8(" 奖  号")};
    for (int k = 1; k <= 8; ++k) 表头 << QString::number(k);
    超级列表框2 = 新报表(this, QString::fromUtf8("超级列表框2"), 表头,
                        {120, 80, 50, 50, 50, 50, 50, 50, 50, 50});
    超级列表框2->setGeometry(4, 4, 656, 252);
}

void StringPage::追加缓存行(std::string_view 缓存文本) {
    追加报表行(超级列表框2, 表格重载(缓存文本, 字串表列数));
}

}  // namespace lanshu
