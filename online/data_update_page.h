#pragma once
// 高级选择夹1 page 4 "数据更新": the draw-history download and manual entry.

#include <QWidget>

class QPushButton;

namespace lanshu {

class Shell;

class DataUpdatePage : public QWidget {
    Q_OBJECT
public:
    explicit DataUpdatePage(Shell& 壳, QWidget* parent = nullptr);

    void _按钮6_被单击();  // " 退  出": back to the start page

private:
    Shell& 壳_;
    QPushButton* 按钮4 = nullptr;
    QPushButton* 按钮5 = nullptr;
    QPushButton* 按钮6 = nullptr;
};

}  // namespace lanshu
