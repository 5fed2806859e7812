#include "online/data_update_page.h"

#include <QPushButton>

#include "app/shell.h"

namespace lanshu {

DataUpdatePage::DataUpdatePage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    auto 按钮 = [this](const char* 名字, const char* 文字, int 左) {
        auto* 钮 = new QPushButton(QString::fromUtf8(文字), this);
        钮->setObjectName(QString::fromUtf8(名字));
        钮->setGeometry(左, 262, 112, 30);
        return 钮;
    };
    按钮4 = 按钮("按钮4", "在线更新数据", 144);
    按钮5 = 按钮("按钮5", "手工更新数据", 280);
    按钮6 = 按钮("按钮6", " 退  出", 416);
    connect(按钮6, &QPushButton::clicked, this, [this] { _按钮6_被单击(); });
}

void DataUpdatePage::_按钮6_被单击() {
    壳_.显示分析夹(false);
    壳_.选择主页(主页::启动图片);
}

}  // namespace lanshu
