#pragma once
// 选择夹1 page 2: the multiple-bet yield calculator.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lanshu {

class Shell;
class ReportList;

class CalculatorPage : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorPage(Shell& 壳, QWidget* parent = nullptr);

    // Reads the six inputs and fills 倍投超级列表框, or tells why not.
    void _计算收益按钮_被单击();

private:
    Shell& 壳_;
    QLineEdit* 投入期数编辑框 = nullptr;
    QLineEdit* 投入句数编辑框 = nullptr;
    QLineEdit* 起始倍数编辑框 = nullptr;
    QLineEdit* 单句奖金编辑框 = nullptr;
    QLineEdit* 最多投入资金编辑框 = nullptr;
    QLineEdit* 预期收益率编辑框 = nullptr;
    QPushButton* 计算收益按钮 = nullptr;
    ReportList* 倍投超级列表框 = nullptr;
};

}  // namespace lanshu
