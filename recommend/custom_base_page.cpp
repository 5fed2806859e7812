#include "recommend/custom_base_page.h"

#include <QGroupBox>
#include <QRadioButton>

#include "app/shell.h"

namespace lanshu {

CustomBasePage::CustomBasePage(Shell& 壳, QWidget* parent) : QWidget(parent), 壳_(壳) {
    auto* 格式组 = new QGroupBox(QString::fromUtf8("数据格式转换"), this);
    格式组->setObjectName(QStringLiteral("conversionGroup"));
    格式组->setGeometry(548, 8, 112, 96);
    auto 单选 = [格式组](const char* 名字, const char* 文字, int 上) {
        auto* 钮 = new QRadioButton(QString::fromUtf8(文字), 格式组);
        钮->setObjectName(QString::fromUtf8(名字));
        钮->setGeometry(12, 上, 92, 20);
        return 钮;
    };
    分割符号单选框 = 单选("分割符号单选框", "分割符号", 22);
    添加空格单选框 = 单选("添加空格单选框", "添加空格", 45);
    删除空格单选框 = 单选("删除空格单选框", "删除空格", 68);
}

void CustomBasePage::选中添加空格() { 添加空格单选框->setChecked(true); }

}  // namespace lanshu
