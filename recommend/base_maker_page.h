#pragma once
// 高级选择夹1 page 6 "大底制作器": counts how often each line occurs.

#include <QWidget>

namespace lanshu {

class Shell;

class BaseMakerPage : public QWidget {
    Q_OBJECT
public:
    explicit BaseMakerPage(Shell& 壳, QWidget* parent = nullptr);

private:
    Shell& 壳_;
};

}  // namespace lanshu
