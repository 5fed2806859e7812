#pragma once
// 选择夹1 page 2: the multiple-bet yield calculator.

#include <QWidget>

namespace lanshu {

class Shell;

class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorPage(Shell& 壳, QWidget* parent = nullptr);

private:
    Shell& 壳_;
};

}  // namespace lanshu
