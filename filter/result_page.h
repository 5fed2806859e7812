#pragma once
// 高级选择夹1 page 3 "结     果": the filter's listing and its navigation.

#include <QWidget>

namespace lanshu {

class Shell;

class ResultPage : public QWidget {
    Q_OBJECT
public:
    explicit ResultPage(Shell& 壳, QWidget* parent = nullptr);

private:
    Shell& 壳_;
};

}  // namespace lanshu
