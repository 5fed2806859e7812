#pragma once
// 高级选择夹1 page 2 "自定义字符串": the custom string table and step 3 of the filter.

#include <QWidget>

namespace lanshu {

class Shell;

class CustomStringPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomStringPage(Shell& 壳, QWidget* parent = nullptr);

private:
    Shell& 壳_;
};

}  // namespace lanshu
